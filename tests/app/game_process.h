#pragma once

#include <string>
#include <vector>

#include "engine/base/files.h"

/// How a run of the game's own program went.
struct GameRun {
  int exitCode = 0;
  /// What it printed on stderr.
  std::string errors;
  int processId = 0;
};

/// Runs the game's program with these arguments, and `environment` ("NAME=value") added to the
/// test's own, until it ends.
GameRun RunGame(std::vector<std::string> arguments, const engine::Path& errors,
                const std::vector<std::string>& environment = {});

// The scenes the monkey plays in, each entered as a player enters it.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/scene/scene_id.h"

class MonkeyTest;

struct SceneRun {
  /// Names the test.
  std::string name;
  /// Where play counts as in the run's scene; the first is the one it enters.
  std::vector<SceneId> scenes;
  /// From a launch of the game when set, with the title as the way in; else from the home at rest.
  bool fromLaunch = false;
  /// The icon that opens it, on the home's page or on the app list; or else `enter` does.
  const char* icon = nullptr;
  void (*enter)(MonkeyTest& test) = nullptr;
};

std::span<const SceneRun> SceneRuns();

/// The run's name alone in a test's report.
inline void PrintTo(const SceneRun& run, std::ostream* out) { *out << run.name; }

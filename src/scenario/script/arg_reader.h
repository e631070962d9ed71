// How a command reads its row's arguments, one slot after another.
#pragma once

#include <string>

#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

/// The argument readers of every script language's commands. Each reads the next slot, converted,
/// and moves on even when it does not convert; past the seventh slot they give the default.
class ArgReader {
 protected:
  std::string ArgNext(const Command& cmd, std::string defaultValue = "");
  int ArgNextInt(const Command& cmd, int defaultValue = 0);
  float ArgNextFloat(const Command& cmd, float defaultValue = 0);
  bool ArgNextBool(const Command& cmd, bool defaultValue = false);

  int argIndex = 0;

 private:
  const std::string* NextArg(const Command& cmd);
};

}  // namespace TAVRO::Adv

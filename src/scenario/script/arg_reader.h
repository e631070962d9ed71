// How a command reads its row's arguments, one slot after another.
#pragma once

#include <string>

#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

/// The argument readers of every script language's commands. Each reads the next slot, converted,
/// and moves on even when it does not convert; past the last slot they give the default.
class ArgReader {
 protected:
  /// `sevenSlots`: a story row reads as its seven slots, whatever it was stored with: a slot it did
  /// not keep reads as an empty one, and none is read past the seventh. Otherwise a row has the
  /// slots it was stored with, as many as they are.
  explicit ArgReader(bool sevenSlots = false) : sevenSlots(sevenSlots) {}

  std::string ArgNext(const Command& cmd, std::string strDefault = "");
  int ArgNextInt(const Command& cmd, int def = 0);
  float ArgNextFloat(const Command& cmd, float def = 0);
  bool ArgNextBool(const Command& cmd, bool bDefault = false);

  int argIndex = 0;

 private:
  const std::string* NextArg(const Command& cmd);

  bool sevenSlots;
};

}  // namespace TAVRO::Adv

// A stored date script: the story scripts' rows and moves, with the look-aheads that dates use.
#pragma once

#include <string>
#include <string_view>

#include "scenario/script/script_data.h"

namespace TAVRO::RoomDate {

using Command = Adv::Command;
using AssetData = Adv::AssetData;

class ScriptData : public Adv::ScriptData {
 public:
  /// The props that the script places, each once, sorted and joined: two scripts with the same
  /// signature share a stage, so the room need not be set up again between them.
  std::string ProbList() const;
  /// Whether the next speaking row, past the rows that do not speak, is `keyword` by `id`: the
  /// text window then stays open.
  bool IsSameChara(std::string_view keyword, std::string_view id) const;
  /// These rows need the reply of the start report before they run.
  static bool IsApiWaitCommand(const Command* cmd);
};

}  // namespace TAVRO::RoomDate

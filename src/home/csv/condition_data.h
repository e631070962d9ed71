#pragma once

#include <map>
#include <string>

#include "net/enums/account.h"

namespace TAVRO::SceneHome::CSV {

/// One row of a character's home reaction table: when the trigger happens and the condition
/// holds, the character may say the voice line.
struct ConditionData {
  std::string trigger;
  /// A condition keyword; an empty or unknown one always holds.
  std::string conditionBranch;
  /// The bond level the row needs; 0 or less needs none.
  int relationJudgeNumber = 0;
  std::string voiceID;
};

/// A row of a moving still's table, which carries its own texts. `voiceID` is the voice cue.
struct MovieStillConditionData : ConditionData {
  std::map<Network::LanguageId, std::string> texts;
  /// The row's place among the table's data rows, from 0.
  int id = 0;
};

}  // namespace TAVRO::SceneHome::CSV

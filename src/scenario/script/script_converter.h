#pragma once

#include <string>
#include <string_view>

#include "engine/base/shared.h"
#include "scenario/script/script_data.h"

namespace TAVRO::Adv {

/// What is left in the game of the converter that turned the story workbooks into stored scripts.
/// The stories ship compiled, so the game converts nothing: both conversions give nothing and
/// leave `scenarioCode` empty.
class ScriptConverter {
 public:
  /// The workbooks of the script language's commands and of the characters' motions.
  static constexpr std::string_view commandExecelFile = "TAVROCommand.xlsm";
  static constexpr std::string_view motionMapExecelFile = "モーションマップ.xlsm";

  static std::string XlsToCsv(std::string_view path, std::string_view sheetName,
                              std::string& scenarioCode);
  static Shared<ScriptData> XlsToScript(std::string_view path, std::string_view sheetName,
                                        std::string& scenarioCode);
};

}  // namespace TAVRO::Adv

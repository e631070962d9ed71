/*
 * Answers both conversions with an empty result and reads neither the path nor the sheet name.
 */
#include "scenario/script/script_converter.h"

namespace TAVRO::Adv {

std::string ScriptConverter::XlsToCsv(std::string_view /*path*/, std::string_view /*sheetName*/,
                                      std::string& scenarioCode) {
  // The caller's string may hold an earlier code, which would pass for a result.
  scenarioCode.clear();
  return {};
}

Shared<ScriptData> ScriptConverter::XlsToScript(std::string_view /*path*/,
                                                std::string_view /*sheetName*/,
                                                std::string& scenarioCode) {
  scenarioCode.clear();
  return nullptr;
}

}  // namespace TAVRO::Adv

#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

namespace TAVRO::SceneBattle::BattleVoiceNames {

/// The dancers' battle lines by id: {0} is the character number, {1} the variant.
inline constexpr std::array<std::string_view, 19> battleVoiceFileName = {
    "vo{0:03}_battle001",        "vo{0:03}_battle002",        "vo{0:03}_battle003_{1:02}",
    "vo{0:03}_battle004_{1:02}", "vo{0:03}_battle005_{1:02}", "vo{0:03}_battle006_{1:02}",
    "vo{0:03}_battle007_{1:02}", "vo{0:03}_battle008_{1:02}", "vo{0:03}_battle009_{1:02}",
    "vo{0:03}_battle010_{1:02}", "vo{0:03}_battle011_{1:02}", "vo{0:03}_battle012_{1:02}",
    "vo{0:03}_battle013",        "vo{0:03}_battle014",        "vo{0:03}_battle015",
    "vo{0:03}_battle016",        "vo{0:03}_battle017",        "vo{0:03}_battle018",
    "vo{0:03}_battle019"};
inline constexpr int kVoiceIdCount = static_cast<int>(battleVoiceFileName.size());

/// How many variants a line draws from when none is given: ids 2..4 two, ids 5..11 three, the
/// rest none.
inline int VariantCount(int fileID) {
  constexpr int kFirstTwoVariantId = 2;
  constexpr int kFirstThreeVariantId = 5;
  constexpr int kLastVariantId = 11;
  if (fileID >= kFirstThreeVariantId && fileID <= kLastVariantId) return 3;
  if (fileID >= kFirstTwoVariantId && fileID < kFirstThreeVariantId) return 2;
  return 0;
}

/// "vo001_battle003_02": the sound of line `fileID` of character `chara`; the names without a
/// variant ignore `randNo`.
inline std::string VoiceFileName(int fileID, int chara, int randNo) {
  return fmt::format(fmt::runtime(battleVoiceFileName.at(fileID)), chara, randNo);
}

}  // namespace TAVRO::SceneBattle::BattleVoiceNames

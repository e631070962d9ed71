#pragma once

#include <fmt/format.h>

#include <string>

namespace TAVRO::SceneBattle::BattleVoiceNames {

/// The dancers' battle lines, by id from 0.
inline constexpr int kVoiceIdCount = 19;

/// How many variants a line has: ids 2..4 two, ids 5..11 three, the rest none.
inline int VariantCount(int fileID) {
  constexpr int kFirstTwoVariantId = 2;
  constexpr int kFirstThreeVariantId = 5;
  constexpr int kLastVariantId = 11;
  if (fileID >= kFirstThreeVariantId && fileID <= kLastVariantId) return 3;
  if (fileID >= kFirstTwoVariantId && fileID < kFirstThreeVariantId) return 2;
  return 0;
}

/// "vo001_battle003_02": the sound of a line of character `chara`, variant `randNo` from 1 where
/// the line has variants; empty for an id that is no line.
inline std::string VoiceFileName(int fileID, int chara, int randNo) {
  if (fileID < 0 || fileID >= kVoiceIdCount) return {};
  const std::string base = fmt::format("vo{:03d}_battle{:03d}", chara, fileID + 1);
  return VariantCount(fileID) == 0 ? base : fmt::format("{}_{:02d}", base, randNo);
}

}  // namespace TAVRO::SceneBattle::BattleVoiceNames

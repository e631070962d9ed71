#pragma once

#include <map>
#include <string>

#include "engine/base/math.h"
#include "rhythm_game/notes/notes_types.h"

namespace TAVRO::RhythmGame {

class MusicScoreSO;

/// Charts' difficulties, result ranks and the number texts of the score displays.
class MusicScoreUtil {
 public:
  enum class ResultRank { RankD = 0, RankC, RankB, RankA, RankS, Max };
  enum class DifficultyType { Normal = 1, Hard = 2, VeryHard = 3 };

  /// The share of the all-perfect score from which each rank counts, from D up.
  static const std::map<ResultRank, float>& ResultRankBorderRates();
  /// The border of `rank`; 0 for Max and any rank past S.
  static float BorderRate(ResultRank rank);
  /// What a Perfect, a Great and a Nice are worth in the all-perfect score; only Perfect is read.
  static const std::map<TimingType, int>& BaseAcquiredScores();
  static constexpr const char* DifficultyNormalColor = "#00ccad";
  static constexpr const char* DifficultyHardColor = "#ffa800";
  static constexpr const char* DIfficultyVeryHard = "#ff0084";

  /// A Perfect for every scoring cell of the older encoding; cells in kind codes add nothing.
  static int CalcAllPerfectScore(const MusicScoreSO& musicScore);
  /// The last rank whose border the share of the all-perfect score reaches, in single precision.
  static ResultRank CalcCurrentResultRank(const MusicScoreSO& musicScore, int score);
  static engine::Color GetColorImageDifficulty(DifficultyType type);
  /// `number` padded with zeros to `maxDigit` digits; the significant digits (or, with
  /// `enableFirstZero`, the last zero of 0) in `colorStr`. A longer number is never cut. Every
  /// run of zeros has at least one: a 0 of one digit with its first zero shows two zeros.
  static std::string CreateNumberText(int number, int maxDigit, const std::string& colorStr,
                                      bool enableFirstZero);
};

}  // namespace TAVRO::RhythmGame

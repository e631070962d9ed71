/*
 * Turns a chart and a score into a result rank, and builds the colour and digit markup for showing
 * them. CalcCurrentResultRank takes the full total from CalcAllPerfectScore, which passes each
 * lane's code through IsScoringCode, and compares the share with the border table. The only state
 * is two constant tables, built on first use.
 */
#include "rhythm_game/music_score_util.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/errors.h"
#include "rhythm_game/music_score/music_score_so.h"

namespace TAVRO::RhythmGame {

namespace {

// Gives 0 for the number 0, which CreateNumberText therefore handles apart. Widening to long long
// keeps the absolute value of the smallest int representable.
int DecimalDigits(int number) {
  int digits = 0;
  for (long long rest = std::llabs(number); rest > 0; rest /= 10) ++digits;
  return digits;
}

/// The number 0 written with `count` digits: a single zero when there is no room for more.
std::string Zeros(int count) { return std::string(std::max(count, 1), '0'); }

/// The older codes that an all-perfect run scores: notes, multi-taps, long-tap ends, barrage
/// starts, the boss's notes, rushes and barrage starts.
bool IsScoringCode(int code) {
  using NotesType = MusicScoreSO::NotesType;
  switch (static_cast<NotesType>(code)) {
    case NotesType::Normal:
    case NotesType::MultiTap:
    // Start and end both score, so one long tap is worth 500 + 500 = 1000, while a barrage scores
    // for its start alone, however many taps it asks for.
    case NotesType::BeginLongTap:
    case NotesType::EndLongTap:
    case NotesType::BeginBarrage:
    case NotesType::BossAttackRush:
    case NotesType::BeginBossAttackBarrage:
    case NotesType::BossNormal:
      return true;
    default:
      return false;
  }
}

}  // namespace

const std::map<TimingType, int>& MusicScoreUtil::BaseAcquiredScores() {
  static const std::map<TimingType, int> kScores = {
      {TimingType::Perfect, 500}, {TimingType::Great, 300}, {TimingType::Nice, 100}};
  return kScores;
}

const std::map<MusicScoreUtil::ResultRank, float>& MusicScoreUtil::ResultRankBorderRates() {
  static const std::map<ResultRank, float> kRates = {{ResultRank::RankD, 0.0f},
                                                     {ResultRank::RankC, 0.6f},
                                                     {ResultRank::RankB, 0.7f},
                                                     {ResultRank::RankA, 0.8f},
                                                     {ResultRank::RankS, 0.9f}};
  return kRates;
}

float MusicScoreUtil::BorderRate(ResultRank rank) {
  const auto& rates = ResultRankBorderRates();
  const auto found = rates.find(rank);
  return found == rates.end() ? 0 : found->second;
}

// The lanes are tested independently: a row with a scoring code on both adds 1000. The Perfect
// entry must stay in the table, since at() throws when the key is absent.
int MusicScoreUtil::CalcAllPerfectScore(const MusicScoreSO& musicScore) {
  const int perfect = BaseAcquiredScores().at(TimingType::Perfect);
  int score = 0;
  for (const MusicScoreSO::Param& row : musicScore.paramList) {
    if (IsScoringCode(row.topLaneNotesType)) score += perfect;
    if (IsScoringCode(row.bottomLaneNotesType)) score += perfect;
  }
  return score;
}

MusicScoreUtil::ResultRank MusicScoreUtil::CalcCurrentResultRank(const MusicScoreSO& musicScore,
                                                                 int score) {
  const int allPerfect = CalcAllPerfectScore(musicScore);
  // A chart in kind codes alone has no all-perfect score: any positive score is above it.
  if (allPerfect == 0) return score > 0 ? ResultRank::RankS : ResultRank::RankD;
  const float rate = static_cast<float>(score) / static_cast<float>(allPerfect);
  ResultRank rank = ResultRank::RankD;
  // The map runs in enum order and the borders rise with it, so the last match is the highest rank
  // reached. With a full score of 3000, 2100 gives 0.7 and lands on RankB, as the border itself
  // counts; a negative score matches nothing and stays RankD.
  for (const auto& [border, from] : ResultRankBorderRates()) {
    if (from <= rate) rank = border;
  }
  return rank;
}

engine::Color MusicScoreUtil::GetColorImageDifficulty(DifficultyType type) {
  const char* text = type == DifficultyType::VeryHard ? DIfficultyVeryHard
                     : type == DifficultyType::Hard   ? DifficultyHardColor
                                                      : DifficultyNormalColor;
  engine::Color color = engine::Color::White();
  if (!engine::TryParseHtmlColor(text, color))
    engine::ReportError(fmt::format("譜面難易度の背景色の生成に失敗 ColorString:{}", text));
  return color;
}

std::string MusicScoreUtil::CreateNumberText(int number, int maxDigit, const std::string& colorStr,
                                             bool enableFirstZero) {
  const int digits = DecimalDigits(number);
  // 42 at five digits becomes 000 and a coloured 42. A number that fills the width must not come
  // here, because Zeros returns at least one zero and would lengthen it.
  if (number != 0 && digits < maxDigit)
    return fmt::format("{}<color={}>{}</color>", Zeros(maxDigit - digits), colorStr, number);
  if (number != 0) return fmt::format("<color={}>{}</color>", colorStr, number);
  // At three digits, 0 becomes 00 and a coloured 0 here, or a plain 000 below.
  if (enableFirstZero) return fmt::format("{}<color={}>0</color>", Zeros(maxDigit - 1), colorStr);
  return Zeros(maxDigit);
}

}  // namespace TAVRO::RhythmGame

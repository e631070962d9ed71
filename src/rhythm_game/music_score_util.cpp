#include "rhythm_game/music_score_util.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/base/errors.h"

namespace TAVRO::RhythmGame {

namespace {

int DecimalDigits(int number) {
  int digits = 0;
  for (long long rest = std::llabs(number); rest > 0; rest /= 10) ++digits;
  return digits;
}

std::string Zeros(int count) { return std::string(std::max(count, 1), '0'); }

}  // namespace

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
  if (number != 0 && digits < maxDigit)
    return fmt::format("{}<color={}>{}</color>", Zeros(maxDigit - digits), colorStr, number);
  if (number != 0) return fmt::format("<color={}>{}</color>", colorStr, number);
  if (enableFirstZero) return fmt::format("{}<color={}>0</color>", Zeros(maxDigit - 1), colorStr);
  return Zeros(maxDigit);
}

}  // namespace TAVRO::RhythmGame

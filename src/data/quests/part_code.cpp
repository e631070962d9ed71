/*
 * Reads part codes as numbers and cuts digit groups out of them, counting positions from the
 * right. Text is parsed first, and the digit count then decides whether the code holds a quest and
 * where its map type sits.
 */
#include "data/quests/part_code.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace TAVRO::Quest {
namespace {

constexpr int kChapterPosition = 3;
constexpr int kQuestPosition = 6;
constexpr int kModePosition = 9;
constexpr int kShortCodeModePosition = 7;
constexpr int kDigitsWithQuest = 9;

std::optional<int64_t> ParseCode(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits: "12a" stops early and is refused, as are an empty
  // text and an overflow.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string PartCode::QuestCode(std::string_view code) {
  const auto value = ParseCode(code);
  if (!value || DigitCount(*value) < kDigitsWithQuest) return std::string(kNoQuestCode);
  // For 1001012019, dropping six digits leaves 1001, and the last three of these give "001".
  return DigitsAsQuestCode(*value, kQuestPosition, 2);
}

int PartCode::Chapter(std::string_view code) {
  const auto value = ParseCode(code);
  return value ? Digits(*value, kChapterPosition, 2) : 0;
}

int PartCode::ModeType(std::string_view code) {
  const auto value = ParseCode(code);
  if (!value) return 0;
  const bool hasQuest = DigitCount(*value) >= kDigitsWithQuest;
  // A code of eight digits such as 12345678 has its map type at position 7, here 1. One of exactly
  // nine digits has nothing at position 9 and gives 0.
  return Digits(*value, hasQuest ? kModePosition : kShortCodeModePosition, 0);
}

int PartCode::Digits(int64_t code, int beginCheckDigit, int checkCount) {
  if (code < 10) return -1;
  for (int i = 0; i < beginCheckDigit; ++i) code /= 10;
  int64_t limit = 10;
  // Stops before another factor of ten would overflow the limit.
  for (int i = 0; i < checkCount && limit <= INT64_MAX / 10; ++i) limit *= 10;
  return static_cast<int>(code % limit);
}

std::string PartCode::DigitsAsQuestCode(int64_t code, int beginCheckDigit, int checkCount) {
  // The -1 of a code below 10 is raised to 0, so the result is "000" and not a signed text.
  return fmt::format("{:03}", std::max(0, Digits(code, beginCheckDigit, checkCount)));
}

int PartCode::DigitCount(int64_t value) {
  int count = 1;
  for (; value >= 10; value /= 10) ++count;
  return count;
}

}  // namespace TAVRO::Quest

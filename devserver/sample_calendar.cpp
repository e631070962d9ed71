/*
 * Shifts the sample's dates by the whole days between the anchor day and today. The JSON form
 * works on the text itself: it looks behind each quote for a string of the exact date shape, then
 * swaps the ten characters of the date for ten others. Lengths and positions therefore stay the
 * same.
 */
#include "devserver/sample_calendar.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

namespace devserver {
namespace {

/// "yyyy-MM-dd HH:mm:ss +hh:mm", the form that every date of the sample has.
constexpr std::string_view kShape = "0000-00-00 00:00:00 +00:00";
constexpr size_t kDateLength = 10;

bool HasShape(std::string_view text) {
  if (text.size() != kShape.size()) return false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char want = kShape[at];
    const char got = text[at];
    // In the shape, 0 stands for any digit and + for either sign; every other character must match
    // itself.
    const bool fits = want == '0'   ? std::isdigit(static_cast<unsigned char>(got)) != 0
                      : want == '+' ? got == '+' || got == '-'
                                    : got == want;
    if (!fits) return false;
  }
  return true;
}

DateTime AnchorDay() {
  return {SampleCalendar::kAnchorYear, SampleCalendar::kAnchorMonth, SampleCalendar::kAnchorDay};
}

/// The calendar day that a dated text names, as written in its own zone; none for an impossible
/// date or time.
std::optional<DateTime> DayOf(std::string_view text) {
  // The first parse rejects impossible values such as month 13. The second reads the date alone at
  // midnight UTC, so 2026-12-10 01:00:00 +09:00 counts as the 10th, though it is the 9th in UTC.
  if (!DateTime::ParseZoned(text)) return std::nullopt;
  return DateTime::ParseZoned(fmt::format("{} 00:00:00 +00:00", text.substr(0, kDateLength)));
}

// A date exactly 1,825 days away still moves.
bool IsFar(DateTime day) { return std::abs((day - AnchorDay()).Days()) > SampleCalendar::kFarDays; }

}  // namespace

// Negative when today lies before the anchor.
SampleCalendar::SampleCalendar(DateTime today) : days_((today.Date() - AnchorDay()).Days()) {}

DateTime SampleCalendar::Move(DateTime sampleDate) const {
  return IsFar(sampleDate) ? sampleDate : sampleDate.AddDays(days_);
}

std::string SampleCalendar::Move(std::string_view json) const {
  std::string moved(json);
  if (days_ == 0) return moved;
  for (size_t quote = moved.find('"'); quote != std::string::npos;
       quote = moved.find('"', quote + 1)) {
    const size_t start = quote + 1;
    const std::string_view text = std::string_view(moved).substr(start, kShape.size());
    // The length is checked before the character behind the date is read.
    if (moved.size() <= start + kShape.size() || moved[start + kShape.size()] != '"') continue;
    if (!HasShape(text)) continue;
    const auto day = DayOf(text);
    if (!day || IsFar(*day)) continue;
    moved.replace(start, kDateLength, day->AddDays(days_).ToString("yyyy-MM-dd"));
    // Lands on the closing quote, so the search goes on behind it.
    quote = start + kShape.size();
  }
  return moved;
}

}  // namespace devserver

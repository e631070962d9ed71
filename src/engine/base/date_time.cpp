/*
 * Does calendar arithmetic on a single number, the ticks of 100 ns since the start of year 1.
 * std::chrono turns day counts into dates and back, and localtime_r supplies the device's offset
 * from universal time. Computed values pass through FromTicks, which holds them in range, or
 * through the constructor, which throws on impossible fields; parsing makes the same check first
 * and returns nothing instead. The kind is a mark beside the ticks, and ToLocalTime and
 * ToUniversalTime are what shift a value from one clock to the other.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kDaysInRange = 3'652'059;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr int64_t kLastTick = kDaysInRange * TimeSpan::kTicksPerDay - 1;

constexpr std::string_view kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

std::chrono::year_month_day CalendarDate(int64_t ticks) {
  // Chrono counts days from 1970, so tick 0 becomes day -719162, which is 0001-01-01.
  return std::chrono::sys_days(
      std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

// The month is checked before DaysInMonth is asked about it. A second of 60 is refused, so a leap
// second has no value here.
bool IsPossible(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
         minute < 60 && second >= 0 && second < 60;
}

// Takes the ticks as universal time whatever the kind says; ToUniversalTime relies on this for its
// first guess.
TimeSpan LocalOffsetAt(DateTime universal) {
  const time_t seconds = (universal.Ticks() - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

/// -1 unless the text is one or more digits.
int DigitsValue(std::string_view digits) {
  int value = digits.empty() ? -1 : 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    // Overflow is not checked, so the text must be short; the callers here pass at most four
    // characters.
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<TimeSpan> ParseOffset(std::string_view text) {
  if (text.size() < 4 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  // The last two characters are the minutes, and the hour lies between them and the sign: "09:" in
  // "+09:00", "09" in "+0900", "9:" in "+9:00". A lone colon leaves no digits, which DigitsValue
  // turns into -1.
  std::string_view hourDigits = text.substr(1, text.size() - 3);
  if (hourDigits.ends_with(':')) hourDigits.remove_suffix(1);
  if (hourDigits.size() > 2) return std::nullopt;
  const int hours = DigitsValue(hourDigits);
  const int minutes = DigitsValue(text.substr(text.size() - 2));
  if (hours < 0 || minutes < 0 || minutes >= 60) return std::nullopt;
  const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + minutes);
  return text[0] == '-' ? -offset : offset;
}

std::string OffsetText(DateTime time) {
  const TimeSpan offset =
      time.Kind() == DateTimeKind::Utc ? TimeSpan{} : LocalOffsetAt(time.ToUniversalTime());
  // The sign comes from the whole span, because the hour part of -00:30 is 0 and has none. Hours
  // and minutes of a negative span are both negative, hence the two abs calls.
  return fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

std::string DateField(DateTime time, char letter, size_t width) {
  const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
  const auto named = [width](std::string_view name) {
    return std::string(width == 3 ? name.substr(0, 3) : name);
  };
  switch (letter) {
    case 'y':
      return padded(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return width <= 2 ? padded(time.Month()) : named(kMonthNames[time.Month() - 1]);
    case 'd':
      return width <= 2 ? padded(time.Day()) : named(kDayNames[time.DayOfWeek()]);
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives 1.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // The fraction is cut, not rounded: 1'239'999 ticks past the second give "123" for a width
      // of 3.
      return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
    case 't':
      return time.Hour() < 12 ? "AM" : "PM";
    case 'z':
      return OffsetText(time);
    default:
      return std::string(width, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLongest = kLastTick / kTicksPerSecond + 1;
  if (std::isnan(seconds)) return {};
  // Clamping to the length of the whole range keeps the product within 64 bits, and also the sum
  // when the span is added to a DateTime. Rounding comes before the change to ticks, so 1.0006
  // seconds becomes 1001 ms.
  return {std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000) * kTicksPerMillisecond};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  if (!IsPossible(year, month, day, hour, minute, second)) {
    throw std::out_of_range(
        fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  ticks_ = kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
           ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime result;
  // This clamp is what makes DateTime arithmetic stop at the ends of the range.
  result.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
  result.kind_ = kind;
  return result;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Goes through AddSeconds because FromSeconds clamps the count before multiplying, so a huge one
  // ends at the last tick instead of overflowing.
  return FromTicks(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::MaxValue() { return FromTicks(kLastTick); }

DateTime DateTime::UtcNow() {
  using TickCount = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return FromTicks(kUnixEpochTicks + duration_cast<TickCount>(sinceEpoch).count(),
                   DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
}

std::optional<DateTime> DateTime::ParseZoned(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00 ";
  if (text.size() < kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    // A '0' in the shape marks a place for a digit, which DigitsValue checks later; other
    // characters must match exactly. A bad digit yields -1, which IsPossible refuses.
    if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
  }
  const auto pair = [text](size_t start) { return DigitsValue(text.substr(start, 2)); };
  const int year = DigitsValue(text.substr(0, 4));
  const std::optional<TimeSpan> offset = ParseOffset(text.substr(kShape.size()));
  if (!offset || !IsPossible(year, pair(5), pair(8), pair(11), pair(14), pair(17)))
    return std::nullopt;
  // The fields are the reading at that offset, so taking it away gives universal time: 08:00 at
  // +09:00 is 23:00 the day before.
  return DateTime(year, pair(5), pair(8), pair(11), pair(14), pair(17), DateTimeKind::Utc) -
         *offset;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDate(ticks_).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDate(ticks_).day()); }

int DateTime::DayOfWeek() const {
  return std::chrono::weekday(std::chrono::sys_days(CalendarDate(ticks_))).c_encoding();
}

int64_t DateTime::ToUnixSeconds() const {
  // An unmarked value is shifted as local time first. The division drops the fraction towards
  // 1970, so half a second before it gives 0.
  return (ToUniversalTime().ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from year 0 and held between January of year 1 and December 9999. One month
  // after 2024-01-31 is 24289, which splits into year 2024 and month 2, and the day drops to 29.
  const int months = std::clamp(Year() * 12 + Month() - 1 + count, 12, kLastYear * 12 + 11);
  const int year = months / 12;
  const int month = months % 12 + 1;
  // The time of day is added afterwards because the constructor takes whole seconds and would lose
  // the fraction.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) +
         TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return FromTicks(ticks_ + LocalOffsetAt(*this).ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the answer; the second look settles it near a daylight-saving change.
  const TimeSpan offset = LocalOffsetAt(*this - LocalOffsetAt(*this));
  return FromTicks(ticks_ - offset.ticks, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const bool escaped = pattern[0] == '\\' && pattern.size() > 1;
    // A run of one repeated character is one field, and its length picks the form. The run that
    // ends the pattern gives npos, which min cuts to what is left. A backslash with nothing after
    // it is copied.
    const size_t width =
        escaped ? 2 : std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
    text += escaped ? std::string(1, pattern[1]) : DateField(*this, pattern[0], width);
    pattern.remove_prefix(width);
  }
  return text;
}

}  // namespace engine

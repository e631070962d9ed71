#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  /// Rounds to the millisecond.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double count) { return FromSeconds(count / 1000); }
  static TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
  static TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
  static TimeSpan FromDays(double count) { return FromHours(count * 24); }

  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A wall-clock reading between the years 1 and 9999, marked with the clock it was read from.
/// Comparison and subtraction ignore the mark. Arithmetic stops at the ends of the range.
class DateTime {
 public:
  /// The earliest value.
  constexpr DateTime() = default;
  /// Throws std::out_of_range for an impossible date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  /// The device's clock. Game rules use the server's: see GameTimer.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static int DaysInMonth(int year, int month);

  /// The form in which dates travel and are stored.
  static constexpr std::string_view kZonedPattern = "yyyy-MM-dd HH:mm:ss zzz";
  /// Reads exactly kZonedPattern ("+09:00", "+0900" or "+9:00"); the result is universal time.
  static std::optional<DateTime> ParseZoned(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// 0 is Sunday.
  int DayOfWeek() const;
  TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::kTicksPerDay}; }
  DateTime Date() const { return *this - TimeOfDay(); }
  int64_t ToUnixSeconds() const;

  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// A day that the resulting month lacks becomes its last day.
  DateTime AddMonths(int count) const;
  DateTime AddYears(int count) const { return AddMonths(count * 12); }

  /// An unmarked value is taken as universal time.
  DateTime ToLocalTime() const;
  /// An unmarked value is taken as local time.
  DateTime ToUniversalTime() const;

  /// Fields: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, fff, tt, zzz. Names are
  /// English. Other characters, and any after a backslash, are copied.
  std::string ToString(std::string_view pattern = kZonedPattern) const;

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.ticks, kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine

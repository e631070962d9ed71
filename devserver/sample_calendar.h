#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace devserver {

using engine::DateTime;

/// The sample world's periods are written as seen on one day, kAnchorDay. The server reads them
/// as seen on its own first day, moved by the whole days between the two, so that on any day the
/// game is run its events, boosts and bonuses have just begun, run for days or weeks more, or
/// ended lately, as a live game's do. The time of day and the zone of each date stay as written.
class SampleCalendar {
 public:
  static constexpr int kAnchorYear = 2026;
  static constexpr int kAnchorMonth = 12;
  static constexpr int kAnchorDay = 10;
  /// Dates this far from the anchor stand for "since always" and "for ever", and stay.
  static constexpr int kFarDays = 5 * 365;

  /// As seen on the universal day of `today`.
  explicit SampleCalendar(DateTime today);

  /// The days that every near date moves by.
  int days() const { return days_; }
  /// `json` with every string that is a whole date in the wire form moved.
  std::string Move(std::string_view json) const;
  /// A date of the sample as the server sees it.
  DateTime Move(DateTime sampleDate) const;

 private:
  int days_ = 0;
};

}  // namespace devserver

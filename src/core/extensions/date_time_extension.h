#pragma once

#include "core/prelude.h"

/// A value that is not marked as universal time is taken as local time.
class DateTimeExtension {
 public:
  static DateTime ToLocalTime(DateTime d) { return d.ToUniversalTime().ToLocalTime(); }

  /// The wall clock of Japan, which decides days and weekdays. It stays marked as universal time.
  static DateTime ToJst(DateTime d) { return d.ToUniversalTime().AddHours(kJstOffsetHours); }

 private:
  static constexpr int kJstOffsetHours = 9;
};

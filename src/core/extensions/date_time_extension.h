#pragma once

#include "core/prelude.h"

/// A value that is not marked as universal time is taken as local time.
class DateTimeExtension {
 public:
  static DateTime ToLocalTime(DateTime d) { return d.ToUniversalTime().ToLocalTime(); }

  /// The wall clock of Japan, which decides days and weekdays. It stays marked as universal time.
  static DateTime ToJst(DateTime d) { return d.ToUniversalTime().AddHours(kJstOffsetHours); }
  /// The moment as Japan's wall clock with Japan's offset, "yyyy-MM-dd HH:mm:ss +09:00": the same
  /// instant as the universal text, in the form the servers write Japan's times.
  static std::string ToJstText(DateTime d) {
    return fmt::format("{} +{:02}:00", ToJst(d).ToString("yyyy-MM-dd HH:mm:ss"), kJstOffsetHours);
  }

 private:
  static constexpr int kJstOffsetHours = 9;
};

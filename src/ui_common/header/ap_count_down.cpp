/*
 * Turns the seconds left into clock text for the countdown label; zero or a negative time clears
 * the label.
 */
#include "ui_common/header/ap_count_down.h"

#include <cmath>

namespace TAVRO::Common::Header {

COMPONENT(ApCountDown)

std::string ApCountDown::FormatRecoveryTime(double time) {
  if (time <= 0) return "";
  // Rounding to milliseconds comes before the cut to whole seconds, so 59.9996 shows as "01:00"
  // while 59.5 shows as "00:59".
  const auto milliseconds = static_cast<int64_t>(std::round(time * 1000));
  const int64_t seconds = milliseconds / 1000;
  const int64_t hours = seconds / 3600 % 24;  // Days are not shown.
  const int64_t minutes = seconds / 60 % 60;
  if (hours < 1) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

void ApCountDown::SetRecoveryTime(double time) {
  SetText(textNumCountdown, FormatRecoveryTime(time));
}

}  // namespace TAVRO::Common::Header

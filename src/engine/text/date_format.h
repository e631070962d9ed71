#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace engine {

/// The locale that dates are written in on this device: the first of LC_ALL, LC_TIME and LANG that
/// is set, without its encoding ("ja_JP.UTF-8" gives "ja_JP"); "en_US_POSIX" when none is, or it
/// is "C" or "POSIX".
std::string DeviceTimeLocale();

/// `time`'s wall-clock reading in the locale's general form: its short date and its time with
/// seconds ("2027/01/01 15:06:16" in Japanese). The reading is written as it is, whatever its mark.
std::string FormatGeneralDateTime(const DateTime& time, std::string_view locale);

}  // namespace engine

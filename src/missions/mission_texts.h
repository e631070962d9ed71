// Texts of the mission screens built from times and server pictures.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace TAVRO::SceneMission {

/// A period text whose {0} is the date and {1} the time of `at`, in local time.
std::string PeriodText(std::string_view key, const DateTime& at);

}  // namespace TAVRO::SceneMission

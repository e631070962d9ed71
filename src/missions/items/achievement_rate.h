#pragma once

#include <cstdint>
#include <string>

namespace TAVRO::SceneMission {

/// An order's progress against its goal, as a row writes it: a count the server carried past the
/// goal reads as the goal reached, so a finished order never shows "6/1".
std::string AchievementRateText(int64_t progress, int64_t need);

}  // namespace TAVRO::SceneMission

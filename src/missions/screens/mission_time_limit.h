// Whether a time window of the free AP is open, and whether its AP was already taken.
#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "net/records/mission.h"

namespace TAVRO::SceneMission {

struct TimeLimitState {
  /// A window contains the time of day.
  bool open = false;
  /// The open window's AP has been taken.
  bool taken = false;
};

/// Tests local times: `now`, and `lastGet` (the minimum date-time for never). Windows count by
/// their local times of day; one whose start is not before its end runs across midnight.
TimeLimitState CheckTimeLimit(const std::vector<Shared<Network::Response::TimeWindow>>& windows,
                              const DateTime& now, const DateTime& lastGet);

}  // namespace TAVRO::SceneMission

#include "missions/screens/mission_time_limit.h"

namespace TAVRO::SceneMission {
namespace {

bool SameDate(const DateTime& a, const DateTime& b) { return a.Date() == b.Date(); }

bool Contains(TimeSpan start, TimeSpan end, TimeSpan at) {
  if (start < end) return start <= at && at <= end;
  return at >= start || at <= end;
}

bool Taken(const DateTime& start, const DateTime& end, const DateTime& now, const DateTime& last) {
  const TimeSpan s = start.TimeOfDay(), e = end.TimeOfDay(), n = now.TimeOfDay(),
                 l = last.TimeOfDay();
  if (start < end) return s <= l && l <= e && SameDate(now, last);
  if (SameDate(last, now)) {
    // Taken in this evening's part with the time still in it, or in this morning's part.
    if (s <= l && s <= n) return true;
    if (e >= l) return e >= n;
    return false;
  }
  // Taken yesterday evening, the time now in this morning's part.
  if (SameDate(last, now.AddDays(-1))) return s <= l && e >= n;
  return false;
}

}  // namespace

TimeLimitState CheckTimeLimit(const std::vector<Shared<Network::Response::TimeWindow>>& windows,
                              const DateTime& now, const DateTime& lastGet) {
  for (const auto& window : windows) {
    if (!window) continue;
    const DateTime start = window->StartTime().ToLocalTime();
    const DateTime end = window->EndTime().ToLocalTime();
    if (!Contains(start.TimeOfDay(), end.TimeOfDay(), now.TimeOfDay())) continue;
    return {.open = true, .taken = Taken(start, end, now, lastGet)};
  }
  return {};
}

}  // namespace TAVRO::SceneMission

/*
 * Answers the period checks and lookups of WeekQuestMap, walking from weeks to locations to
 * quests. The caller passes the time to check, and a lookup that matches nothing gives null.
 */
#include "net/records/week_quest.h"

namespace TAVRO::Network::Response {

// A period with neither date counts as not scheduled, whatever Contains would say of it.
static bool IsScheduledAt(Period period, DateTime time) {
  return period.HasAnyBound() && period.Contains(time);
}

bool WeekQuestMap::IsOpenAllQuest(DateTime time) const {
  return IsScheduledAt({all_release, all_close}, time);
}

bool WeekQuestMap::IsBoost(DateTime time) const {
  return IsScheduledAt({boost_release, boost_close}, time);
}

bool WeekQuestMap::Week::IsUnlock(const Location& place) const {
  // A difficulty that the week does not list counts as locked.
  const auto level = FindRow(difficulty, &Difficulty::difficulty_type, place.difficulty_type);
  return level && level->unlock != 0;
}

Shared<WeekQuestMap::Week> WeekQuestMap::GetWeekByLocation(
    const Shared<Week::Location>& location) const {
  return FindRow(week, [&](const Week& row) { return row.location.Contains(location); });
}

Shared<WeekQuestMap::Week::Location::WeekQuest> WeekQuestMap::GetWeekQuest(int locationId,
                                                                           int weekQuestId) const {
  // A quest with the right id under another location is passed over.
  const auto questAt = [&](const Week::Location& place) {
    return place.location_id == locationId ? place.GetWeekQuest(weekQuestId) : nullptr;
  };
  return FindInRows(week, [&](const Week& row) { return FindInRows(row.location, questAt); });
}

Shared<WeekQuestMap::Week::Location> WeekQuestMap::GetLocation(int weekQuestId) const {
  // The quest found serves only as a yes or no; the search returns its location.
  const auto hasQuest = [&](const Week::Location& place) {
    return place.GetWeekQuest(weekQuestId);
  };
  return FindInRows(week, [&](const Week& row) { return FindRow(row.location, hasQuest); });
}

}  // namespace TAVRO::Network::Response

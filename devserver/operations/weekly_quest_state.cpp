/*
 * Keeps a player's weekly quest progress and AP, and works out weekdays and windows in Japan time.
 * The refill happens on the first WeekApOf call of a new game day, so code that needs the current
 * AP must go through that function instead of reading the field.
 */
#include "devserver/operations/weekly_quest_state.h"

#include "core/extensions/date_time_extension.h"

namespace devserver {

WeekQuests::Level& WeekQuests::LevelOf(int weekNo, int difficultyType) {
  const auto found = levels.Find([&](const Shared<Level>& level) {
    return level->week_no == weekNo && level->difficulty_type == difficultyType;
  });
  if (found) return *found;
  levels.Add(MakeShared<Level>(Level{.week_no = weekNo, .difficulty_type = difficultyType}));
  return *levels.back();
}

int& WeekApOf(Call& call) {
  auto& quests = call.Get<WeekQuests>();
  const std::string today = StartOfGameDay(call.now).ToString();
  if (quests.apDay != today) {
    quests.apDay = today;
    // AP bought beyond the daily amount survives the refill: 7 stays 7, while 2 becomes 5.
    quests.weekAp = std::max(quests.weekAp, WeekQuests::kMaxWeekAp);
  }
  return quests.weekAp;
}

int WeekQuestDayOf(DateTime time) {
  return DateTimeExtension::ToJst(StartOfGameDay(time)).DayOfWeek();
}

std::optional<WeekQuestWindow> WeekQuestWindowAt(Call& call, const std::string& kind, DateTime time,
                                                 DateTime& release, DateTime& close) {
  const DateTime local = DateTimeExtension::ToJst(time);
  // The windows of this week and of the last, which may still be open on a Sunday morning.
  const DateTime sunday = local.Date().AddDays(-local.DayOfWeek());
  for (const auto& window : call.Table<WeekQuestWindow>("week_quest_windows")) {
    if (window.kind != kind) continue;
    for (const int weeksBack : {0, 1}) {
      // A window from Saturday 22:00 for 8 hours ends on Sunday at 06:00. On Sunday at 03:00 this
      // week's copy is still six days ahead, and the copy one week back matches.
      const DateTime start =
          sunday.AddDays(window.weekday - 7 * weeksBack).AddHours(window.start_hour);
      const DateTime end = start.AddHours(window.hours);
      if (local < start || local >= end) continue;
      // Back from the server's zone to universal time.
      release = time + (start - local);
      close = time + (end - local);
      return window;
    }
  }
  return std::nullopt;
}

}  // namespace devserver

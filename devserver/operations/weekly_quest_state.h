// The weekly quests of one player: the weekly AP, which difficulties of each weekday he has
// cleared and seen unlocked, and the game under way. The quests themselves are the sample
// world's: the master weekly quest table with sample/weekly_quest/server/.
#pragma once

#include <string>

#include "devserver/api/call.h"
#include "net/records/week_quest.h"

namespace devserver {

/// A row of sample/weekly_quest/server/week_quests.tsv: what the master table leaves to the server.
struct WeekQuestDefinition {
  int week_quest_id = 0;
  int order_id = 0;
  int character_id = 0;
  int cost_week_ap = 1;
  int max_life = 3;
  FIELDS(WeekQuestDefinition, week_quest_id, order_id, character_id, cost_week_ap, max_life)
};

/// A row of week_quest_rewards.tsv: what a game with exactly `success_count` orders done gives.
struct WeekQuestPrize {
  int week_quest_id = 0;
  int success_count = 0;
  int item_id = 0;
  int count = 0;
  FIELDS(WeekQuestPrize, week_quest_id, success_count, item_id, count)
};

/// A row of week_quest_lines.tsv: the character's line after a game with that many orders done.
struct WeekQuestLine {
  int character_id = 0;
  int success_count = 0;
  int motion_type = 0;
  std::string text;
  FIELDS(WeekQuestLine, character_id, success_count, motion_type, text)
};

/// A row of week_quest_windows.tsv: a weekly window, from `start_hour` of a weekday of the
/// server's zone for `hours`. `kind` "all" opens every weekday's quests, "boost" raises rewards
/// by `boost_rate` percent.
struct WeekQuestWindow {
  std::string kind;
  int weekday = 0;
  int start_hour = 0;
  int hours = 0;
  int boost_rate = 100;
  FIELDS(WeekQuestWindow, kind, weekday, start_hour, hours, boost_rate)
};

struct WeekQuests {
  static constexpr std::string_view kDocument = "week_quests";
  static constexpr int kMaxWeekAp = 5;

  struct Level {
    int week_no = 0;
    int difficulty_type = 0;
    int is_clear = 0;
    int is_view = 0;
    FIELDS(Level, week_no, difficulty_type, is_clear, is_view)
  };

  int weekAp = kMaxWeekAp;
  /// The game day whose weekly AP `weekAp` counts; a later day starts full again.
  std::string apDay;
  Array<Shared<Level>> levels;
  /// The game day on which the game under way began.
  std::string gameDay;
  FIELDS(WeekQuests, weekAp, apDay, levels, gameDay)

  Level& LevelOf(int weekNo, int difficultyType);
};

/// The weekly AP of the game day of `call.now`, refilled when the day is new.
int& WeekApOf(Call& call);
/// The weekday of the server's zone on which the game day of `time` began: Sunday 0.
int WeekQuestDayOf(DateTime time);
/// The window of that kind that `time` falls in, with its bounds; none when it falls in none.
std::optional<WeekQuestWindow> WeekQuestWindowAt(Call& call, const std::string& kind, DateTime time,
                                                 DateTime& release, DateTime& close);

}  // namespace devserver

/*
 * Holds the weekly quest map, the quest in progress and the result of a finished one. In the map,
 * quests hang on locations and locations on weeks, while the unlock state hangs on the week's
 * difficulties. A location therefore has to be judged together with the week that holds it. The
 * periods that open all quests and run the boost belong to the whole map, not to a week.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"
#include "net/records/row_search.h"
#include "net/records/server_date.h"

namespace TAVRO::Network::Response {

/// The weekly quests, by week and location.
struct WeekQuestMap : ResponseBase {
  struct Week {
    struct Difficulty {
      int difficulty_type = 0;
      // IsUnlock takes any value other than 0 as unlocked.
      int unlock = 0;
      int is_clear = 0;
      int is_view = 0;
      FIELDS(Difficulty, difficulty_type, unlock, is_clear, is_view)
    };

    struct Location {
      struct WeekQuest {
        struct Reward {
          int item_id = 0;
          FIELDS(Reward, item_id)
        };

        int week_quest_id = 0;
        int order_id = 0;
        int character_id = 0;
        int cost_week_ap = 0;
        int max_life = 0;
        Array<Shared<Reward>> reward;
        FIELDS(WeekQuest, week_quest_id, order_id, character_id, cost_week_ap, max_life, reward)
      };

      int location_id = 0;
      std::string location_code;
      // Matched against the difficulty_type of the rows in the week's difficulty list.
      int difficulty_type = 0;
      Array<Shared<WeekQuest>> week_quest;
      FIELDS(Location, location_id, location_code, difficulty_type, week_quest)

      Shared<WeekQuest> GetWeekQuest(int weekQuestId) const {
        // Null when this location lacks the quest, which WeekQuestMap::GetLocation uses as its
        // test.
        return FindRow(week_quest, &WeekQuest::week_quest_id, weekQuestId);
      }
    };

    int week_no = 0;
    int sin = 0;  ///< SinsType
    Array<Shared<Difficulty>> difficulty;
    Array<Shared<Location>> location;
    FIELDS(Week, week_no, sin, difficulty, location)

    /// Whether the location's difficulty is unlocked in this week.
    bool IsUnlock(const Location& place) const;
  };

  std::string all_release;
  std::string all_close;
  std::string boost_release;
  std::string boost_close;
  int boost_rate = 0;
  int week_ap = 0;
  int max_week_ap = 0;
  Array<Shared<Week>> week;
  FIELDS(WeekQuestMap, all_release, all_close, boost_release, boost_close, boost_rate, week_ap,
         max_week_ap, week)

  DATE_PROPERTY(AllRelease, all_release)
  DATE_PROPERTY(AllClose, all_close)
  DATE_PROPERTY(BoostRelease, boost_release)
  DATE_PROPERTY(BoostClose, boost_close)

  /// Both periods are closed while they have neither date.
  bool IsOpenAllQuest(DateTime time) const;
  // Looks at the dates alone: boost_rate has no part in the answer, so a rate of 0 within the
  // period still counts as a boost.
  bool IsBoost(DateTime time) const;
  /// The week that holds this very row; an equal copy is not found.
  Shared<Week> GetWeekByLocation(const Shared<Week::Location>& location) const;
  // Both ids must match, or the result is null.
  Shared<Week::Location::WeekQuest> GetWeekQuest(int locationId, int weekQuestId) const;
  // Searches the locations of all weeks by the quest id alone.
  Shared<Week::Location> GetLocation(int weekQuestId) const;
  void Cache() const;
};

/// The character's closing line and the rewards.
struct WeekQuestResult : ResponseBase {
  using Reward = ItemCount;

  int character_id = 0;
  std::string text;
  std::string motion;
  int motion_type = 0;
  // The result carries its own boost period and rate, separate from those in WeekQuestMap.
  std::string boost_release;
  std::string boost_close;
  int boost_rate = 0;
  int is_daily_update = 0;
  Array<Shared<Reward>> reward;
  FIELDS(WeekQuestResult, character_id, text, motion, motion_type, boost_release, boost_close,
         boost_rate, is_daily_update, reward)

  DATE_PROPERTY(BoostRelease, boost_release)
  DATE_PROPERTY(BoostClose, boost_close)
};

/// The weekly quest in progress.
struct WeekQuestSave : ResponseBase {
  int week_quest_id = 0;
  int is_new_open = 0;
  FIELDS(WeekQuestSave, week_quest_id, is_new_open)
};

}  // namespace TAVRO::Network::Response

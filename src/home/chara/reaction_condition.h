#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "home/csv/condition_data.h"
#include "net/enums/home.h"

namespace TAVRO::SceneHome::Character {

/// When in the day a line is said, by the local hour.
ENUM(PlayTimeType, Generic = 0, Morning = 1, Evening = 2, Night = 3, MidNight = 4, Invalid = 5)
ENUM(BirthDayType, Character = 0, User = 1, Invalid = 2)

/// Decides whether a reaction row may be said now, and which of the rows that may is said.
class ReactionCondition {
 public:
  static constexpr int BeginMorningHour = 5;
  static constexpr int EndMorningHour = 12;
  static constexpr int BeginEveningHour = 12;
  static constexpr int EndEveningHour = 18;
  static constexpr int BeginNightHour = 18;
  static constexpr int EndNightHour = 24;
  static constexpr int BeginMidNightHour = 0;
  static constexpr int EndMidNightHour = 5;
  /// Below this many coins the character suggests a part-time job.
  static constexpr int InductionJobsCoinCount = 400;

  /// The time of day that holds at `hour` (0-23), Generic aside.
  static PlayTimeType PlayTimeOf(int hour);
  /// The row's keyword and bond level hold now for the home character `charaId`. `localNow` is
  /// the server clock in local time.
  static bool IsClearedCondition(const CSV::ConditionData& condition, int charaId,
                                 const DateTime& localNow);

  /// The app last launched from the home, which the "exe_app_*" keywords read; HomeIcon{} for none.
  static Network::HomeIcon& ExeAppType();

  /// Of the candidate rows (those whose condition holds, in table order), the index of the one to
  /// say. `played` is the key of the last line said: with three candidates or more it is not said
  /// twice running, and `played` is then cleared. Birthday rows come before all others. `draw`
  /// gives an integer in [0, n).
  template <class Row, class KeyOf, class Draw>
  static const Row* Choose(std::vector<const Row*> candidates, std::string& played, KeyOf keyOf,
                           Draw draw);
};

template <class Row, class KeyOf, class Draw>
const Row* ReactionCondition::Choose(std::vector<const Row*> candidates, std::string& played,
                                     KeyOf keyOf, Draw draw) {
  if (candidates.empty()) return nullptr;
  constexpr size_t kLeastToAvoidRepeat = 3;
  const auto last =
      std::ranges::find_if(candidates, [&](const Row* row) { return keyOf(*row) == played; });
  if (last != candidates.end() && candidates.size() >= kLeastToAvoidRepeat) {
    candidates.erase(last);
    played.clear();
  }
  std::vector<const Row*> birthdays;
  for (const Row* row : candidates) {
    if (row->conditionBranch == "birthday_chara" || row->conditionBranch == "birthday_player")
      birthdays.push_back(row);
  }
  const auto& pool = birthdays.empty() ? candidates : birthdays;
  return pool[draw(static_cast<int>(pool.size()))];
}

}  // namespace TAVRO::SceneHome::Character

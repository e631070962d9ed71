#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "touch/reaction/all_csv_load.h"

namespace TAVRO::SceneTouch::Suggestion {

/// What the character's suggestion table says of each suggestion: high touch and with which
/// hand, the greeting, and the conditions under which it may start (kept, judged nowhere here).
class SuggestionDataManager : public BehaviourSingleton<SuggestionDataManager> {
 public:
  NESTED_ENUM(StartDateType, NONE = -1, SPECIFIC_DATE = 0, PLAYER_BIRTHDAY = 1,
              CHARA_BIRTHDAY = 2, TERM_DATE = 3, DAY_OF_WEEK = 4)

  struct StartDateInfo {
    StartDateType startDateType = StartDateType::NONE;
    int startMonth = 0;
    int startDay = 0;
    int endMonth = 0;
    int endDay = 0;
    int dayOfWeek = 0;
  };
  struct SuggestionStartRequirement {
    int transitionSource = -1;
    int charaID = 0;
    int relationPoint = 0;
    StartDateInfo startDateInfo;
    std::string startTime;
    std::string battleRequirement;
    int suggestion = 0;
    int priorityNum = 0;
  };
  struct SuggestionEntry {
    bool highTouch = false;
    bool rightHand = false;
    bool leftHand = false;
    std::string firstWordsID;
  };

  /// Reads the character's suggestion table; a row that does not read stops the reading there.
  static void Initialize();
  static const std::map<int, SuggestionEntry>& SuggestionTable();
  static const std::vector<SuggestionStartRequirement>& SuggestionStartRequirements();
  static const std::map<int, std::string>& SuggestionNameTable();
  static void SetSuggestionNameTable(std::map<int, std::string> names);
  /// The high-touch flag of the visit's suggestion; false when it is not listed.
  static bool IsHighTouchCollision();

  /// One row, or none when it does not read. `sceneCharaID` fills an empty character cell.
  struct ReadRow {
    int code = 0;
    SuggestionEntry entry;
    SuggestionStartRequirement requirement;
  };
  static std::optional<ReadRow> Read(const std::vector<std::string>& row, int sceneCharaID);
  static std::optional<StartDateInfo> ReadStartDate(const std::string& kind,
                                                    const std::string& value);

 private:
  std::map<int, SuggestionEntry> suggestionTable;
  std::map<int, std::string> suggestionNameTable;
  std::vector<SuggestionStartRequirement> suggestionStartRequirements;
};

}  // namespace TAVRO::SceneTouch::Suggestion

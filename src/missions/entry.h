#pragma once

#include <vector>

#include "data/events/mission_card_list_modal_data.h"
#include "engine/base/global.h"
#include "engine/object/action.h"

namespace TAVRO::SceneMission {

// Stands in until the mission board is built: it keeps what the board will read when it opens.
class SceneMission {
 public:
  struct Option {
    /// The mission to show when the board opens; 0 for its first tab.
    int mission_id = 0;
  };
  static Option& option() { return engine::Global<Option>(); }
  /// Back to the board from an app that one of its missions opened, replacing the apps above the
  /// home. Until the board is built that app is simply closed, back to what lies below it.
  static void BackMission();
};

/// A notice announced mission `missionId`: the board asks the server about it when it next opens.
void NoticeStartMission(int missionId);
/// A notice told of a cleared mission, so the board's next look asks the server.
void SetIsNoticeMissionClear(bool notice);

}  // namespace TAVRO::SceneMission

namespace TAVRO::Mission {

// Stands in until the mission board's card list is built: opening it says in a toast that the list
// is not in this version yet and closes at once, so `closeEvent` runs.
class MissionCardListModal {
 public:
  static void Open(const std::vector<MissionCardListModalData>& rankingCards,
                   const std::vector<MissionCardListModalData>& huntCards,
                   engine::Action<> closeEvent);
};

}  // namespace TAVRO::Mission

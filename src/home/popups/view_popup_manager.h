#pragma once

#include "data/home/popup_data_manager.h"
#include "engine/step/step.h"

namespace TAVRO::Popup {

/// Shows one announcement popup of the home data, each popup once a run of the game.
class ViewPopupManager {
 public:
  /// Ends when the popup has gone. `onMoveScene` runs when a button of it opens another scene;
  /// `bViewHideBar` offers the "don't show again" switch.
  static engine::Step Execute(Shared<Data::PopupData> data, engine::Action<> onMoveScene,
                              bool bViewHideBar);
  static void Reset();
};

}  // namespace TAVRO::Popup

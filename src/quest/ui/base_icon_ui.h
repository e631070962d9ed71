#pragma once

#include <string>

#include "core/ui/ui_base.h"

namespace TAVRO::SceneQuest::UI {

/// The base of the map's countdown icons: each counts down to `endTime` on a step of its own,
/// which it restarts whenever it is shown again and which ends with it.
class BaseIconUI : public UIBase {
 public:
  using UIBase::SetActive;
  void SetActive(bool active) { UIBase::SetActive(gameObject(), active); }

  /// Whole days from two days on; below that hours (which may pass 23), minutes and seconds.
  static std::string LeftTimeText(TimeSpan left);

 protected:
  void OnDestroy() override;
  /// Stops the running countdown and starts `step` in its place.
  void RestartCountdown(Step step);
  void StopCountdown();
  /// Writes the time left to `label` each frame, and hides the icon at `endTime`.
  Step CountDownAndHide(Ref<Text> label);

  Coroutine coUpdateEndDateTime;
  bool isStartUpdateDateTime = false;
  DateTime endTime;
};

}  // namespace TAVRO::SceneQuest::UI

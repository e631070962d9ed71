#pragma once

#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::ScenePost::UI {

/// One tab of the post box, with a badge that counts what waits behind it.
class ToggleMenu : public UIBase {
 public:
  /// Above this the badge adds a plus mark; the count itself is shown whole.
  static constexpr int EnableBadgePlusCount = 99;

  /// Nothing when the tab itself is missing.
  void Initialize(std::string title, Action<bool> action, bool bNumber);
  Ref<Common::Tab::TabToggle> Tab() const { return tabToggle; }
  void SetInteractable(bool flag);
  /// Without running the change handler; the tab's clip jumps to its end.
  void SetIsOn(bool flag);
  int BadgeNum() const { return badgeNum; }
  void SetBadgeNum(int count);

 private:
  void DrawBadge();

  OptionalRef<Common::Tab::TabToggle> tabToggle;
  OptionalRef<GameObject> badgeNumObj;
  OptionalRef<Text> textBadgeNum;
  OptionalRef<GameObject> textBadgePlus;
  int badgeNum = 0;
  bool bNumber = false;
  FIELDS(ToggleMenu, tabToggle, badgeNumObj, textBadgeNum, textBadgePlus, bNumber)
};

}  // namespace TAVRO::ScenePost::UI

/*
 * Passes a tab's title, state and change handler to its TabToggle and draws the badge from the
 * last count set.
 */
#include "side_apps/post/toggle_menu.h"

#include "engine/base/format.h"

namespace TAVRO::ScenePost::UI {

COMPONENT(ToggleMenu)

void ToggleMenu::Initialize(std::string title, Action<bool> action, bool number) {
  if (!tabToggle) return;
  tabToggle->SetTabText(std::move(title));
  tabToggle->OnToggleChange = std::move(action);
  // Takes effect at the next SetBadgeNum, as nothing is redrawn here.
  bNumber = number;
}

void ToggleMenu::SetInteractable(bool flag) {
  if (tabToggle) tabToggle->SetIsInteractable(flag);
}

void ToggleMenu::SetIsOn(bool flag) {
  if (tabToggle) tabToggle->SetOn(flag, true);
}

void ToggleMenu::SetBadgeNum(int count) {
  badgeNum = count;
  DrawBadge();
}

void ToggleMenu::DrawBadge() {
  // A count of zero hides the whole badge.
  SetActive(badgeNumObj, badgeNum > 0);
  if (!bNumber) {
    // A dot alone: the badge's own count text and plus mark would show the template's figures.
    SetActive(textBadgeNum, false);
    SetActive(textBadgePlus, false);
    return;
  }
  SetActive(textBadgeNum, true);
  SetText(textBadgeNum, Format("{0:#,0}", badgeNum));
  // 99 is shown without the mark, 100 with it; 1234 reads "1,234" and the mark.
  SetActive(textBadgePlus, badgeNum > EnableBadgePlusCount);
}

}  // namespace TAVRO::ScenePost::UI

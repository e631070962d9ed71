#include "home/icons/badge_num_icon.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(BadgeNumIcon)

void BadgeNumIcon::Awake() {
  badgeNumBGInitSize = badgeNumBGImage->transform()->sizeDelta;
  UpdateBadgeIcon();
}

void BadgeNumIcon::SetIsDrawNumber(bool draw) {
  isDrawNumber = draw;
  UpdateBadgeIcon();
}

void BadgeNumIcon::SetBadgeNum(int num) {
  if (num == badgeNum) return;
  badgeNum = num;
  UpdateBadgeIcon();
}

void BadgeNumIcon::AddBadgeNum(int num) {
  badgeNum += num;
  UpdateBadgeIcon();
}

void BadgeNumIcon::UpdateBadgeIcon() {
  const bool shown = badgeNum > 0;
  const bool overLimit = isDrawNumber && badgeNum > badgeNumRimit;
  Transform& background = *badgeNumBGImage->transform();
  background.sizeDelta =
      overLimit ? Vec2(badgeNumBGExtendWidth, badgeNumBGInitSize.y) : badgeNumBGInitSize;
  badgeNumBGImage->gameObject()->SetActive(shown);
  badgeNumPlusLabel->gameObject()->SetActive(overLimit);
  SetText(badgeNumLabel,
          isDrawNumber ? std::to_string(std::min(badgeNum, badgeNumRimit)) : std::string("!"));
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

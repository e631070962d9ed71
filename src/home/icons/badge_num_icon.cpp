/*
 * Redraws the whole badge from its count and its mode after a change to either. Background width,
 * visibility, plus sign and text are set in one place, so they can't disagree.
 */
#include "home/icons/badge_num_icon.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(BadgeNumIcon)

void BadgeNumIcon::Awake() { UpdateBadgeIcon(); }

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
  // Taken at the first drawing, which may come before the badge wakes under a hidden parent.
  const Ref<Transform> badgeNumBGTransform = badgeNumBGImage->transform();
  if (!badgeNumBGInitSize) badgeNumBGInitSize = badgeNumBGTransform->sizeDelta;
  const bool shown = badgeNum > 0;
  // With 120 the label says 99, the plus sign shows and the background widens to 55; with exactly
  // 99 it keeps its first width. Mark mode never widens it.
  const bool overLimit = isDrawNumber && badgeNum > badgeNumRimit;
  badgeNumBGTransform->sizeDelta =
      overLimit ? Vec2(badgeNumBGExtendWidth, badgeNumBGInitSize->y) : *badgeNumBGInitSize;
  badgeNumBGImage->gameObject()->SetActive(shown);
  badgeNumPlusLabel->gameObject()->SetActive(overLimit);
  SetText(badgeNumLabel,
          isDrawNumber ? std::to_string(std::min(badgeNum, badgeNumRimit)) : std::string("!"));
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

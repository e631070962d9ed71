/*
 * Keeps a count and its drawing in step, whether the first count comes before or after the badge
 * wakes.
 */
#include "home/icons/badge_num_friend_icon.h"

#include <algorithm>

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(BadgeNumFriendIcon)

void BadgeNumFriendIcon::Awake() {
  if (!bInitialized) UpdateBadge();
}

void BadgeNumFriendIcon::SetBadgeCount(int count) {
  // The first call draws even for 0, which hides the badge.
  if (count == badgeCount && bInitialized) return;
  badgeCount = count;
  UpdateBadge();
}

void BadgeNumFriendIcon::UpdateBadge() {
  bInitialized = true;
  SetText(textBadgeFriend, fmt::format("{0}", std::min(badgeCount, BadgeNumMax)));
  rectBadgeFriend->SetActive(badgeCount > 0);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

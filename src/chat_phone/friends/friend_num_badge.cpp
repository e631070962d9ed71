/*
 * Stores the count already clamped, so 150 is kept and shown as 99, and -1 hides the badge.
 */
#include "chat_phone/friends/friend_num_badge.h"

#include <algorithm>

namespace TAVRO::Friend {

COMPONENT(Friend::FriendNumBadge)

void FriendNumBadge::SetFriendCount(int count) {
  friendCount = std::clamp(count, 0, BadgeVisibleMax);
  SetText(text, fmt::format("{}", friendCount));
  gameObject()->SetActive(friendCount > 0);
}

}  // namespace TAVRO::Friend

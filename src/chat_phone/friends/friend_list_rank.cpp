#include "chat_phone/friends/friend_list_rank.h"

namespace TAVRO::Phone::FriendList {

COMPONENT(Phone::FriendList::FriendListRank)

void FriendListRank::Reset() {
  for (const auto& image : rankImages) {
    if (image) image->SetActive(false);
  }
  SetText(text, "");
}

void FriendListRank::SetRank(int rank) {
  Reset();
  const int index = rank - 1;
  const bool hasImage = index >= 0 && index < static_cast<int>(rankImages.size()) &&
                        rankImages[static_cast<size_t>(index)];
  if (hasImage) {
    rankImages[static_cast<size_t>(index)]->SetActive(true);
    return;
  }
  // Any place without a medal shows as its number, a place of 0 or below included.
  SetText(text, fmt::format("{}", rank));
}

}  // namespace TAVRO::Phone::FriendList

#include "chat_phone/friends/friend_list_rank.h"

namespace TAVRO::Phone::FriendList {

COMPONENT(Phone::FriendList::FriendListRank)

void FriendListRank::SetRank(int rank) {
  for (const auto& image : rankImages) {
    if (image) image->SetActive(false);
  }
  const int index = rank - 1;
  const bool hasImage = index >= 0 && index < static_cast<int>(rankImages.size()) &&
                        rankImages[static_cast<size_t>(index)];
  if (hasImage) rankImages[static_cast<size_t>(index)]->SetActive(true);
  // No place at all, as on a card being reset, shows nothing.
  SetText(text, hasImage || rank <= 0 ? std::string() : fmt::format("{}", rank));
}

}  // namespace TAVRO::Phone::FriendList

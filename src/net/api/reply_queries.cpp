/*
 * Implements the lookups on the friend list and shop list replies. They check the record before
 * reading it and give null, or false for IsVip, when it is absent, so callers must test what they
 * get.
 */
#include "data/service/user_manager.h"
#include "net/api/friend.h"
#include "net/api/shop.h"

namespace TAVRO::Network::Api {

using Response::Friend;
using Response::Shop;

Shared<Friend::List> UserGetFriendList::ResponseData::GetFriend(int id) const {
  return friend_ ? Response::FindRow(friend_->list, &Friend::List::id, id) : nullptr;
}

Shared<Friend::List> UserGetFriendList::ResponseData::GetMe() const {
  const auto me = Data::UserManager::GetCurrentUser();
  // Finds the player's own row by searching the list for the current user's id, so it is null when
  // nobody is logged in or the list lacks that row.
  return me ? GetFriend(me->id) : nullptr;
}

Shared<Shop::List> ShopGetList::ResponseData::GetShop(int shopId) const {
  return shop ? shop->Get(shopId) : nullptr;
}

Array<Shared<Shop::List>> ShopGetList::ResponseData::GetShopByShopType(ShopType shopType) const {
  return !shop || shop->list.IsNull() ? nullptr : shop->GetByShopType(shopType);
}

Shared<Shop::List::Lineup> ShopGetList::ResponseData::GetLineup(int lineupId,
                                                                bool bCheckDisplay) const {
  if (!shop) return nullptr;
  for (const auto& row : shop->list) {
    const auto lineup = row ? row->Get(lineupId) : nullptr;
    // A hidden or closed match doesn't end the search: the loop goes on to the next shop, which
    // may hold the same id on show.
    if (lineup && (!bCheckDisplay || (lineup->IsDisplay() && !lineup->IsCloseTimeOver())))
      return lineup;
  }
  return nullptr;
}

bool ShopGetList::ResponseData::IsVip() const {
  bool isVip = false;
  for (const auto& row : GetShopByShopType(ShopType::Vip)) {
    if (row->lineup.IsNull()) continue;
    // Assigns instead of accumulating, so a later shop overrides an earlier one; a shop with a
    // null lineup is skipped and leaves the answer as it was.
    isVip = row->lineup.Any([](auto& lineup) { return lineup && lineup->is_display == 1; });
  }
  return isVip;
}

}  // namespace TAVRO::Network::Api

#pragma once

#include "net/api/shop.h"

namespace TAVRO::Shop {

/// The last shop list the server sent; null before the first.
Shared<Network::Api::ShopGetList::ResponseData> CachedShopList();
/// The shop rows of that kind in the cached list; none without a list.
std::vector<Shared<Network::Response::Shop::List>> CachedShopsOfType(Network::ShopType type);
/// A subscription is on show in the cached list.
bool IsVipShown();

}  // namespace TAVRO::Shop

/*
 * Reads the response cache anew on each call and keeps no copy, so results can change between
 * calls once another list has arrived.
 */
#include "shop/top/shop_list_cache.h"

#include "net/response_cache.h"

namespace TAVRO::Shop {

Shared<Network::Api::ShopGetList::ResponseData> CachedShopList() {
  return Network::ResponseCache::Get<Network::Api::ShopGetList>();
}

std::vector<Shared<Network::Response::Shop::List>> CachedShopsOfType(Network::ShopType type) {
  const auto list = CachedShopList();
  // A list can be there without its shop rows.
  if (!list || !list->shop) return {};
  return list->GetShopByShopType(type).ToVector();
}

bool IsVipShown() {
  const auto list = CachedShopList();
  return list && list->IsVip();
}

}  // namespace TAVRO::Shop

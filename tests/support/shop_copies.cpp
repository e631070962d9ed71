/*
 * Adds a special shop to the client's cached responses without asking the server. Each copied
 * lineup goes into both the master data and the shop list, joined by the same id.
 */
#include "tests/support/shop_copies.h"

#include "data/shop/shop_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"

namespace Response = TAVRO::Network::Response;
using TAVRO::Network::ResponseCache;

std::vector<Shared<Response::Shop::List>> AddSpecialShopOfCopies(int shopId, int original,
                                                                 int firstId, int count,
                                                                 const std::string& title) {
  // The master data and the shop list must already be cached and hold `original`, since the loop
  // copies from both.
  const auto master = ResponseCache::Tables().GetLineupMaster(original);
  const auto list = ResponseCache::Get<TAVRO::Network::Api::ShopGetList>();
  const auto row = list->GetLineup(original, false);
  auto masterShop = MakeShared<Response::MasterShop::List>();
  masterShop->shop_id = shopId;
  masterShop->shop_type = ToInt(TAVRO::Network::ShopType::Special);
  auto shop = MakeShared<Response::Shop::List>();
  shop->id = shopId;
  shop->shop_type = masterShop->shop_type;
  for (int i = 0; i < count; ++i) {
    auto masterCopy = MakeShared<Response::MasterShop::List::Lineup>(*master);
    masterCopy->lineup_id = firstId + i;
    // With `firstId` 900 and the title "Pack ", the first copy is 900, "Pack 1", with sort number
    // 0. An empty title keeps the original's.
    if (!title.empty()) masterCopy->lineup_title = title + std::to_string(i + 1);
    masterShop->lineup.Add(masterCopy);
    auto copy = MakeShared<Response::Shop::List::Lineup>(*row);
    copy->id = masterCopy->lineup_id;
    copy->sort_no = i;
    shop->lineup.Add(copy);
  }
  ResponseCache::MetaGetData()->master_shop.list.Add(masterShop);
  list->shop->list.Add(shop);
  TAVRO::Data::ShopDataManager::Set(*shop);
  return {shop};
}

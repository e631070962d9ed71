/*
 * Keeps the shops and their offers in two global lists keyed by id. Set fills both from one reply,
 * and the offers of all shops share one list, so an offer can be found without knowing its shop.
 * The badge and the subscription status are read from the shops' own rows instead of the offer
 * list.
 */
#include "data/shop/shop_data_manager.h"

#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

KeyedList<ShopData>& Shops() { return Global<KeyedList<ShopData>>(); }
KeyedList<LineupData>& Lineups() { return Global<KeyedList<LineupData>>(); }

// All four conditions must hold, so an offer that is new but already closed does not light the
// badge.
bool IsNewOnSale(const LineupData::Row& lineup) {
  return lineup.IsNew() && lineup.IsDisplay() && !lineup.IsCloseTimeOver() &&
         !lineup.IsLimitedBuyCount();
}

}  // namespace

RESET_ON_RESTART(ShopData, ShopDataManager::Reset)

Shared<Response::MasterShop::List> ShopData::MasterData() const {
  // The tables are fetched inside the lambda, so a lookup made after Refresh reads those loaded by
  // then.
  return masterData.Get([&] { return CurrentMaster().GetShopMaster(ShopId()); });
}

Shared<Response::MasterShop::List::Lineup> LineupData::MasterData() const {
  return masterData.Get([&] { return CurrentMaster().GetLineupMaster(LineupId()); });
}

void ShopDataManager::Set(const Response::Shop& shop) {
  // A null list changes nothing at all, whereas an empty one still makes the entries forget their
  // master rows.
  if (shop.list.IsNull()) return;
  Refresh();
  for (const auto& row : NonNullRows(shop.list)) {
    // Nothing is removed in this loop, so a shop that the reply leaves out stays until Reset.
    Shops().Upsert(row->id, row);
    Set(*row);
  }
}

void ShopDataManager::Set(const Response::Shop::List& shopList) {
  Lineups().UpsertAll(shopList.lineup, &LineupData::Row::id);
}

void ShopDataManager::Refresh() {
  for (const auto& shop : Shops()) shop->Refresh();
  for (const auto& lineup : Lineups()) lineup->Refresh();
}

void ShopDataManager::Reset() {
  // Drops the entries themselves, unlike Refresh: the next reply creates new ones, and pointers
  // held elsewhere are no longer updated.
  Shops().Clear();
  Lineups().Clear();
}

Shared<ShopData> ShopDataManager::Get(int shopId) { return Shops().Find(shopId); }

bool ShopDataManager::IsEmpty() { return Shops().empty(); }

Rows<ShopData> ShopDataManager::GetByShopType(Network::ShopType shopType) {
  return FilterRows(Shops(),
                    [&](const ShopData& shop) { return Holds(shop.ShopType(), shopType); });
}

Shared<LineupData> ShopDataManager::GetLineup(int lineupId) { return Lineups().Find(lineupId); }

bool ShopDataManager::IsExistNewLineup() {
  return std::ranges::any_of(Shops(), [](const auto& shop) {
    const Network::ShopType type{shop->ShopType()};
    // The search goes through the shops because these two types have to be left out before their
    // offers are looked at.
    return type != Network::ShopType::Vip && type != Network::ShopType::GuerillaSale &&
           FindFirst(shop->Data->lineup, IsNewOnSale);
  });
}

Network::SubscriptionFreeStatus ShopDataManager::GetSubscriptionFreeStatus() {
  const auto vipShops = GetByShopType(Network::ShopType::Vip);
  if (vipShops.empty()) return Network::SubscriptionFreeStatus::After;
  // The check above makes front() valid. With several VIP shops, the first one decides.
  return Network::SubscriptionFreeStatus{vipShops.front()->Data->subscription_free_status};
}

}  // namespace TAVRO::Data

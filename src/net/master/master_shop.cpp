/*
 * Classifies shop lineups by the rewards they give, picks their pictures, and searches the shops
 * by type or lineup. Most picture and fragment checks look only at the first reward item, through
 * FirstRewardItem(). The searches across shops build on the per-shop and per-lineup checks.
 */
#include "net/master/master_shop.h"

#include "data/items/item_data_manager.h"

namespace TAVRO::Network::Response {

static Shared<MasterItem::List> FirstRewardItem(const MasterShop::List::Lineup& lineup) {
  // The first slot can itself be null, so it is tested as well as the array.
  if (lineup.reward_item.empty() || !lineup.reward_item.front()) return nullptr;
  const auto held = Data::ItemDataManager::Get(lineup.reward_item.front()->item_id);
  return held ? held->MasterData() : nullptr;
}

bool MasterShop::List::Lineup::isNoctaCard() const {
  const auto isOther = [](const RewardItem& item) {
    return !item.IsMatchItemType(ItemType::NoctaCard);
  };
  // The search is for an item of another type. An empty list has none either, so it has to be
  // ruled out separately.
  return !reward_item.empty() && !HasRow(reward_item, isOther);
}

bool MasterShop::List::Lineup::IsAllRainbowCylyum() const {
  const auto isOther = [](const RewardItem& item) { return !item.IsRainbowCylyum(); };
  return !reward_item.empty() && !HasRow(reward_item, isOther);
}

bool MasterShop::List::Lineup::IsCardPartsReward() const {
  // Sets are ruled out first because only the first item is examined. One item plus one collection
  // already makes a set.
  const auto item = IsSet() ? nullptr : FirstRewardItem(*this);
  return item && Holds(item->item_type, ItemType::CardFragment);
}

bool MasterShop::List::Lineup::IsCollectionReward() const {
  return !IsSet() && HasRow(reward_collection,
                            [](const RewardCollection& row) { return row.collection_id > 0; });
}

bool MasterShop::List::Lineup::IsMatchByItemType(ItemType itemType, bool isSet) const {
  // Counts items only, unlike IsSet(). With two items, `isSet` false rejects the lineup, while
  // true accepts it if either item matches.
  if (reward_item.size() > 1 && !isSet) return false;
  return HasRow(reward_item,
                [&](const RewardItem& item) { return item.IsMatchItemType(itemType); });
}

ItemType MasterShop::List::Lineup::GetLineupItemType() const {
  if (reward_item.empty() || !reward_item.front()) return ItemType::Invalid;
  const ItemType type = reward_item.front()->GetItemType();
  return type == ItemType::BattleRecovery ? ItemType::Cheering : type;
}

std::string MasterShop::List::Lineup::GetProductImagePath() const {
  // The lineup's own picture comes first, but only if it gives items; otherwise the first item's
  // icon is used.
  if (!reward_item.empty() && !image.empty()) return ShopLineupImagePath();
  const auto item = FirstRewardItem(*this);
  return item ? item->ItemIconPath() : "";
}

std::string MasterShop::List::Lineup::GetProductPrulalImagePath() const {
  const auto item = FirstRewardItem(*this);
  return item ? item->PluralItemIconPath() : "";
}

std::string MasterShop::List::Lineup::GetNoctaCardImagePath(int count) const {
  const auto item = FirstRewardItem(*this);
  if (!item || !Holds(item->item_type, ItemType::NoctaCard)) return "";
  // The higher limit must be tested first, or 1001 would stop at the gold picture. Both limits are
  // exclusive: 200 gives the plain icon, 201 and 1000 give "_1", and 1001 gives "_2".
  if (count > ToInt(NoctaCardThreshold::Black)) return item->ItemIconPath() + "_2";
  if (count > ToInt(NoctaCardThreshold::Gold)) return item->ItemIconPath() + "_1";
  return item->ItemIconPath();
}

Array<Shared<MasterShop::List::Lineup>> MasterShop::List::GetTradeLineupByItemType(
    ItemType itemType, bool isSet) const {
  if (IsLineupNullOrEmpty()) return nullptr;
  return SelectRows(lineup,
                    [&](const Lineup& row) { return row.IsMatchByItemType(itemType, isSet); });
}

Array<Shared<MasterShop::List>> MasterShop::GetByShopType(ShopType shop_type) const {
  return list.empty() ? nullptr : SelectRows(list, &List::shop_type, shop_type);
}

ShopType MasterShop::GetShopType(int lineupId) const {
  const auto sellers = SelectRows(list, [&](const List& shop) { return shop.Get(lineupId); });
  // Several shops can sell one lineup. Sorting puts the lowest type in front, so types 4 and 2
  // give 2.
  SortRows(sellers, &List::shop_type);
  return sellers.empty() ? ShopType::Special : static_cast<ShopType>(sellers.front()->shop_type);
}

Array<Shared<MasterShop::List::Lineup>> MasterShop::GetLineupByItemType(ItemType itemType,
                                                                        bool isSet) const {
  // Starts as an empty array, so no match gives an empty result and not null. AddRange has to
  // accept null, which a shop without lineups returns.
  auto lineups = Array<Shared<List::Lineup>>::Empty();
  for (const List& shop : EachRow(list))
    lineups.AddRange(shop.GetTradeLineupByItemType(itemType, isSet));
  return lineups;
}

}  // namespace TAVRO::Network::Response

/*
 * Rebuilds the VIP page's settings from ShopDataManager: Update picks the monthly course from the
 * lineups of the VIP shops, then copies the free-trial status.
 */
#include "shop/vip/vip_settings.h"

namespace TAVRO::Shop::Vip {

using Data::ShopDataManager;
using Network::ShopType;
using Network::SubscriptionType;

void VipSettings::Update() {
  UpdateSubscriptionData();
  UpdateFreeStatus();
}

// A shop list without any VIP lineup keeps the course seen before.
void VipSettings::UpdateSubscriptionData() {
  std::vector<Shared<Data::LineupData>> lineups;
  for (const auto& shop : ShopDataManager::GetByShopType(ShopType::Vip)) {
    if (!shop || !shop->Data || !shop->MasterData()) continue;
    for (const auto& lineup : shop->Data->lineup) {
      // A failed lookup is pushed as null too, so an empty vector means that no lineup was listed.
      if (lineup) lineups.push_back(ShopDataManager::GetLineup(lineup->id));
    }
  }
  if (lineups.empty()) return;
  // Cleared before the search: lineups without a valid monthly one leave null, and the first match
  // wins.
  monthlySubscriptionData = nullptr;
  for (const auto& lineup : lineups) {
    if (!lineup || !lineup->Data || !lineup->Data->IsValidProduct()) continue;
    const auto master = lineup->MasterData();
    if (master && master->subscription_type == ToInt(SubscriptionType::Month)) {
      monthlySubscriptionData = lineup;
      return;
    }
  }
}

void VipSettings::UpdateFreeStatus() { status = ShopDataManager::GetSubscriptionFreeStatus(); }

}  // namespace TAVRO::Shop::Vip

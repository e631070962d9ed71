#include "shop/utility/shop_utility.h"

#include "content/localize/localize_manager.h"
#include "net/api/user.h"
#include "net/response_cache.h"

namespace TAVRO::Shop::Utility {

using Network::ItemType;
using Network::ResponseCache;

bool IsJpyModeSwitch() {
  const auto login = ResponseCache::Get<Network::Api::UserLogin>();
  return login && login->user_config &&
         login->user_config->Get(Network::ConfigTypeId::JpyModeSwitch) != 0;
}

std::optional<bool> IsPaidCurrency(const Network::Response::MasterItem::List& master) {
  const auto& tables = ResponseCache::Tables();
  const auto* rows = master.item_type == ToInt(ItemType::NoctaCard) ? &tables.master_debit_card.list
                     : master.item_type == ToInt(ItemType::Virtual) ? &tables.master_coin.list
                                                                    : nullptr;
  if (!rows) return std::nullopt;
  for (const auto& row : *rows)
    if (row && row->item_id == master.item_id) return row->is_paid == 1;
  return std::nullopt;
}

std::string PaidTag(const Network::Response::MasterItem::List& master) {
  if (!IsJpyModeSwitch()) return "";
  const auto paid = IsPaidCurrency(master);
  if (!paid) return "";
  return Localize::LocalizeManager::Get(*paid ? "SHOP_PRODUCT_REWARD_PAID"
                                              : "SHOP_PRODUCT_REWARD_NO_PAID");
}

}  // namespace TAVRO::Shop::Utility

#include "shop/ui/item_bar_get_ui.h"

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "net/api/user.h"
#include "net/response_cache.h"

namespace TAVRO::Shop::UI {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;

/// "(Paid)" or "(Free)" after a currency's name, shown only where the law asks for it.
std::string PaidTag(const Network::Response::MasterItem::List& master) {
  const auto login = Network::ResponseCache::Get<Network::Api::UserLogin>();
  const bool isJpyMode = login && login->user_config &&
                         login->user_config->Get(Network::ConfigTypeId::JpyModeSwitch) != 0;
  if (!isJpyMode) return "";
  const auto& tables = Network::ResponseCache::Tables();
  const auto* rows = master.item_type == ToInt(ItemType::NoctaCard) ? &tables.master_debit_card.list
                     : master.item_type == ToInt(ItemType::Virtual) ? &tables.master_coin.list
                                                                    : nullptr;
  if (!rows) return "";
  for (const auto& row : *rows) {
    if (row && row->item_id == master.item_id)
      return LocalizeManager::Get(row->is_paid == 1 ? "SHOP_PRODUCT_REWARD_PAID"
                                                    : "SHOP_PRODUCT_REWARD_NO_PAID");
  }
  return "";
}

}  // namespace

COMPONENT(ItemBarGetUI)

void ItemBarGetUI::Init(int itemId, int count) {
  const auto item = Data::ItemDataManager::Get(itemId);
  const auto master = item ? item->MasterData() : nullptr;
  if (!master) {
    SetText(numText, Format(LocalizeManager::Get("SHOP_ITEM_NUM"), count));
    return;
  }
  SetText(nameText, master->title + PaidTag(*master));
  const bool isNoctaCard = master->item_type == ToInt(ItemType::NoctaCard);
  SetText(numText, Format(LocalizeManager::Get(isNoctaCard ? "SHOP_ITEM_NUM_2" : "SHOP_ITEM_NUM",
                                               isNoctaCard && count != 1),
                          count));
}

void ItemBarGetUI::InitForCollection(int collectionId) {
  SetText(nameText, "");
  SetText(numText, "");
  if (const auto collection = Network::ResponseCache::Tables().GetCollection(collectionId))
    SetText(nameText, collection->title);
}

}  // namespace TAVRO::Shop::UI

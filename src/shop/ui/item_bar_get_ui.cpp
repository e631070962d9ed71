/*
 * Writes one row of received goods, either an item with its count or a collection entry with its
 * name alone.
 */
#include "shop/ui/item_bar_get_ui.h"

#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "engine/base/format.h"
#include "net/response_cache.h"
#include "shop/utility/shop_utility.h"

namespace TAVRO::Shop::UI {
namespace {

using Localize::LocalizeManager;
using Network::ItemType;

}  // namespace

COMPONENT(ItemBarGetUI)

void ItemBarGetUI::Init(int itemId, int count) {
  const auto item = Data::ItemDataManager::Get(itemId);
  const auto master = item ? item->MasterData() : nullptr;
  // An item without master data still shows how many came; the name text is left as it was.
  if (!master) {
    SetText(numText, Format(LocalizeManager::Get("SHOP_ITEM_NUM"), count));
    return;
  }
  SetText(nameText, master->title + Utility::PaidTag(*master));
  const bool isNoctaCard = master->item_type == ToInt(ItemType::NoctaCard);
  // Only NoctaCard items use the flagged label: the flag is false for 1 and true for 0 or 5. Other
  // items pass false whatever the count.
  SetText(numText, Format(LocalizeManager::Get(isNoctaCard ? "SHOP_ITEM_NUM_2" : "SHOP_ITEM_NUM",
                                               isNoctaCard && (count == 0 || count > 1)),
                          count));
}

void ItemBarGetUI::InitForCollection(int collectionId) {
  // Both texts are emptied first, so an unknown collection leaves a blank row instead of the
  // previous content.
  SetText(nameText, "");
  SetText(numText, "");
  if (const auto collection = Network::ResponseCache::Tables().GetCollection(collectionId))
    SetText(nameText, collection->title);
}

}  // namespace TAVRO::Shop::UI

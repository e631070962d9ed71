/*
 * Fills a cost line either from an item and the amount needed, comparing that with what the player
 * holds, or from a store product and its price. The item path reads the item master for the name
 * and icon and the player's item data for the count, so either can be lacking without the other.
 */
#include "shop/ui/cost_info_ui.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "net/response_cache.h"
#include "shop/utility/shop_utility.h"

namespace TAVRO::Shop::UI {

using Data::ItemDataManager;
using Localize::LocalizeManager;

COMPONENT(CostInfoUI)
COMPONENT(ItemBarUI)

void CostInfoUI::Init(int itemId, int needCount) {
  const auto master = Network::ResponseCache::GetMasterItem(itemId);
  SetText(costNameText, master ? master->title : "");
  if (master && costImage) {
    OrbisUtil::GeneralImageManager::Load(master->ItemHeaderIconPath(), Ref<RawImage>(costImage));
  }
  const auto item = ItemDataManager::Get(itemId);
  int held = 0;
  // Without a record or its data the held count stays 0, so a positive need shows as a shortage.
  if (item && item->Data) {
    held = item->ItemType() == ToInt(Network::ItemType::NoctaCard)
               ? ItemDataManager::NoctaCardTotalCount()
               : ItemDataManager::TotalCountByItemId(itemId);
  }
  // Both texts show the amount needed, not the amount held: a need of 1500 reads "1,500" when 1500
  // are held and takes the warning text at 1499.
  SetText(costText, held < needCount
                        ? Format(LocalizeManager::Get("COMMON_SHOP_PAY_WARNING_NUM"), needCount)
                        : Format("{0:#,0}", needCount));
}

void CostInfoUI::InitByProduct(const std::string& productId) {
  SetText(costNameText, LocalizeManager::Get("SHOP_MODAL_SHORTAGE_PRODUCT_INFO"));
  SetActive(costImage, false);
  // The same unit and price as the product's card shows; empty when the store lacks it.
  const Utility::CurrencyUnitAndPrice price = Utility::GetCurrencyUnitAndPrice(productId, 0);
  SetText(costText, price.currencyStr + price.priceStr);
}

}  // namespace TAVRO::Shop::UI

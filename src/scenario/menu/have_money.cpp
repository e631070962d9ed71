/*
 * Redraws the paid-currency count when it changes and opens the shop on a press, with callbacks
 * around the visit.
 */
#include "scenario/menu/have_money.h"

#include "data/items/item_data_manager.h"
#include "shop/entry.h"

namespace TAVRO::Adv::Menu {

COMPONENT(Adv::Menu::HaveMoney)

void HaveMoney::Awake() { SetButtonListener(buttonShop, {this, &HaveMoney::OnClickShop}); }

void HaveMoney::Update() {
  const int count = TAVRO::Data::ItemDataManager::NoctaCardTotalCount();
  // The remembered count starts at -1, so a count of 0 is still drawn on the first update.
  if (count == noctaCardCountOld) return;
  noctaCardCountOld = count;
  SetText(textHaveMoney, Format("{0:#,0}", count));
}

void HaveMoney::OnClickShop() {
  Shop::SceneShop::option.OnFinish = {this, [this] {
                                        if (OnReturnAdv) OnReturnAdv();
                                      }};
  if (OnShop) OnShop();
  Shop::SceneShop::PlayShopScene(Network::ShopType::NoctaCard, true);
}

}  // namespace TAVRO::Adv::Menu

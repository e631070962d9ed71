#include "scenario/menu/have_money.h"

#include "data/items/item_data_manager.h"

namespace TAVRO::Adv::Menu {

COMPONENT(Adv::Menu::HaveMoney)

void HaveMoney::Update() {
  const int count = TAVRO::Data::ItemDataManager::NoctaCardTotalCount();
  if (count == noctaCardCountOld) return;
  noctaCardCountOld = count;
  SetText(textHaveMoney, Format("{0:#,0}", count));
}

}  // namespace TAVRO::Adv::Menu

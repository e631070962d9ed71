/*
 * Counts all event-type items together and limits the number shown; the button leads to the event
 * shop but is hidden.
 */
#include "wanderling/list/wanderling_ticket.h"

#include "data/items/item_data_manager.h"
#include "shop/entry.h"

namespace TAVRO::SceneWanderling {
namespace {

constexpr int kMaxShown = 99999999;

}  // namespace

COMPONENT(::TAVRO::SceneWanderling::WanderlingTicket)

int WanderlingTicket::Total() const {
  return Data::ItemDataManager::TotalCountByItemType(Network::ItemType::Event);
}

void WanderlingTicket::SetHaveNum(int haveCount) {
  // A count of 120,000,000 is passed on as 99,999,999, and a negative one as 0.
  CurrencyBase::SetHaveNum(std::clamp(haveCount, 0, kMaxShown));
}

void WanderlingTicket::Start() {
  CurrencyBase::Start();
  SetBuyListener({this, [] { Shop::SceneShop::PlayShopScene(Network::ItemType::Event); }}, true);
  SetButtonVisible(false);
}

}  // namespace TAVRO::SceneWanderling

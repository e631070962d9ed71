#include "shop/nocta/nocta_card_view_controller.h"

#include "engine/ui/layout/fitters.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/buy/shop_buy_controller.h"

namespace TAVRO::Shop {

COMPONENT(NoctaCardViewController)

// The packs fit on one screen: the list stands still and its bar stays hidden, neither the
// scroll view nor the fading brings it back.
void NoctaCardViewController::Awake() {
  if (scrollRect) {
    scrollRect->SetEnabled(false);
    scrollRect->autoHideScrollbars = false;
  }
  if (scrollbarAutoHide) scrollbarAutoHide->SetEnabled(false);
  SetActive(scrollbar, false);
}

std::vector<Shared<NoctaCardViewController::Lineup>> NoctaCardViewController::OrderedLineups(
    ShopRows list) {
  std::erase(list, nullptr);
  std::ranges::stable_sort(list, {}, [](const auto& shop) { return shop->sort_no; });
  std::vector<Shared<Lineup>> ordered;
  for (const auto& shop : list) {
    if (shop->lineup.empty()) continue;
    std::vector<Shared<Lineup>> lineups;
    for (const auto& lineup : shop->lineup)
      if (lineup) lineups.push_back(lineup);
    std::ranges::stable_sort(lineups, {}, &Lineup::sort_no);
    for (const auto& lineup : lineups)
      if (!lineup->IsProduct() || lineup->IsValidProduct()) ordered.push_back(lineup);
  }
  return ordered;
}

void NoctaCardViewController::Init(ShopRows list) {
  Clear();
  const auto& tables = Network::ResponseCache::Tables();
  for (const auto& lineup : OrderedLineups(std::move(list))) {
    if (!lineup->IsDisplay()) continue;
    const auto master = tables.GetLineupMaster(lineup->id);
    const Ref<UI::ProductUI> card = UI::AddProductCard(
        itemBarMObj, lineup, master, {this, [this, lineup, master] { Buy(lineup, master); }}, false,
        rectViewport);
    if (card) uiList.push_back(card);
  }
  StartCoroutine(ResetSizeFitter());
}

Step NoctaCardViewController::ResetSizeFitter() {
  co_await NextFrame();
  if (!rectViewport) co_return;
  const auto fitters = rectViewport->GetComponentsInChildren<ContentSizeFitter>(true);
  if (fitters.empty()) co_return;
  fitters.front()->SetEnabled(false);
  fitters.front()->SetEnabled(true);
}

void NoctaCardViewController::Clear() {
  for (const auto& card : uiList)
    if (card) card->DestroyCard();
  uiList.clear();
}

void NoctaCardViewController::UpdateView() {
  for (const auto& card : uiList)
    if (card) card->UpdateInfo();
}

void NoctaCardViewController::Buy(Shared<Lineup> lineup, Shared<MasterLineup> masterLineup) {
  noticeToast.Pause();
  if (lineup->IsCloseTimeOver()) {
    // Its background closes it too, and a close without the refresh would leave the toasts off
    // and the closed pack on show.
    UI::OpenLimitOverDialog({this, [this] { StartCoroutine(UpdateByShopGetList()); }},
                            UI::LimitOverBackground::Answers);
    return;
  }
  // A cancelled or failed check ends here: the toasts stay off until a later purchase ends.
  ShopBuyController::BuyWithChecks(*lineup, std::move(masterLineup),
                                   {this, &NoctaCardViewController::OnFinishedBuy}, nullptr);
}

void NoctaCardViewController::OnFinishedBuy() {
  UpdateView();
  noticeToast.Restore();
}

Step NoctaCardViewController::UpdateByShopGetList() {
  co_await ApiManager::ShopGetList(nullptr, true, true);
  UpdateView();
  noticeToast.Restore();
}

}  // namespace TAVRO::Shop

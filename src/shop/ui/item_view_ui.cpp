/*
 * Builds a group's product cards and sends a tap on one to the flow its lineup needs: the
 * closing-time dialog, a store purchase, a set trade or a single trade. Purchases and trades
 * report back to OnFinishedBuy, while the dialog leads to UpdateByShopGetList, which fetches the
 * shop list again. Buy pauses `noticeToast`, and those two methods restore it.
 */
#include "shop/ui/item_view_ui.h"

#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/modal/manager.h"
#include "shop/trade/shop_trade_controller.h"
#include "shop/ui/category_ui.h"

namespace TAVRO::Shop::UI {
COMPONENT(ItemViewUI)

void ItemViewUI::Init(const std::vector<Shared<ProductUI::Lineup>>& lineups, Action<> _onFinish,
                      bool _isShortageShopButtonVisible, bool _isConfirmModalVisible,
                      Ref<Transform> targetViewport, Action<> _onUpdateView) {
  // An empty list changes nothing: the cards, flags and callbacks of the previous call stay.
  if (lineups.empty()) return;
  Clear();
  const auto& tables = Network::ResponseCache::Tables();
  for (const auto& lineup : lineups) {
    const auto master = tables.GetLineupMaster(lineup->id);
    const Ref<ProductUI> card = AddProductCard(
        itemBarSObj, lineup, master, {this, [this, lineup, master] { Buy(lineup, master); }}, true,
        targetViewport);
    // Only cards that were really made are kept; the other methods still check each one, as a card
    // may be destroyed later.
    if (card) uiList.push_back(card);
  }
  onFinish = std::move(_onFinish);
  isShortageShopButtonVisible = _isShortageShopButtonVisible;
  isConfirmModalVisible = _isConfirmModalVisible;
  onUpdateView = std::move(_onUpdateView);
}

void ItemViewUI::Clear() {
  for (const auto& card : uiList)
    if (card) card->DestroyCard();
  uiList.clear();
}

void ItemViewUI::UpdateView() {
  for (const auto& card : uiList)
    if (card) card->UpdateInfo();
}

Ref<Transform> ItemViewUI::GetUIRectTrasnform(int lineupId) const {
  for (const auto& card : uiList)
    if (card && card->LineupId() == lineupId) return card->RectTransformSelf();
  return nullptr;
}

// Looks at the actual children, not at `uiList`, so anything still showing under this object keeps
// the title. It only ever hides the title.
void ItemViewUI::CheckCategoryEmpty() {
  for (const Ref<Transform>& child : transform()->children())
    if (child->gameObject()->activeInHierarchy()) return;
  if (categoryUI) categoryUI->gameObject()->SetActive(false);
}

void ItemViewUI::Buy(Shared<ProductUI::Lineup> lineup,
                     Shared<ProductUI::MasterLineup> masterLineup) {
  noticeToast.Pause();
  // Checked at the tap because a card can stay on screen past its closing time.
  if (lineup->IsCloseTimeOver()) {
    OpenLimitOverDialog({this, [this] { StartCoroutine(UpdateByShopGetList()); }},
                        LimitOverBackground::Answers);
    return;
  }
  const Action<> finished{this, &ItemViewUI::OnFinishedBuy};
  // Tested before IsSet, so a lineup that is both goes through the store purchase.
  if (lineup->IsProduct()) {
    // A cancelled or failed check ends here: the toasts stay off until a later purchase ends.
    ShopBuyController::BuyWithChecks(*lineup, masterLineup, finished, nullptr);
    return;
  }
  // Without a confirmation the dialog is null, and the trade flow is told so by the flag as well.
  if (lineup->IsSet()) {
    ShopTradeController::TradeSet(
        isConfirmModalVisible ? Modal::Manager::GetModalBuySet() : nullptr, masterLineup, finished,
        isShortageShopButtonVisible, isConfirmModalVisible, nullptr);
  } else {
    ShopTradeController::Trade(isConfirmModalVisible ? Modal::Manager::GetModalBuy() : nullptr,
                               masterLineup, finished, isShortageShopButtonVisible,
                               isConfirmModalVisible, nullptr);
  }
}

void ItemViewUI::OnFinishedBuy() {
  // The owner's callback runs first, so that cards it hides no longer count when the title is
  // checked.
  if (onFinish) onFinish();
  CheckCategoryEmpty();
  noticeToast.Restore();
}

Step ItemViewUI::UpdateByShopGetList() {
  // The view is refreshed only after the fetch has ended, so it draws from the new list.
  co_await ApiManager::ShopGetList(nullptr, true, true);
  if (onUpdateView) onUpdateView();
  noticeToast.Restore();
}

}  // namespace TAVRO::Shop::UI

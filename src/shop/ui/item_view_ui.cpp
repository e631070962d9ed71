#include "shop/ui/item_view_ui.h"

#include "content/localize/localize_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/modal/manager.h"
#include "shop/trade/shop_trade_controller.h"
#include "shop/ui/category_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop::UI {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(ItemViewUI)

void ItemViewUI::Init(const std::vector<Shared<ProductUI::Lineup>>& lineups, Action<> finish,
                      bool shortageShopButtonVisible, bool confirmModalVisible,
                      Action<> updateView) {
  if (lineups.empty()) return;
  Clear();
  const auto& tables = Network::ResponseCache::Tables();
  for (const auto& lineup : lineups) {
    const auto master = tables.GetLineupMaster(lineup->id);
    if (!master || !itemBarSObj) continue;
    const Ref<ProductUI> card =
        Instantiate(Ref<ProductUI>(itemBarSObj), itemBarSObj->transform()->parent());
    if (!card) continue;
    card->Init(lineup, master, {this, [this, lineup, master] { Buy(lineup, master); }}, true,
               false);
    card->gameObject()->SetActive(true);
    uiList.push_back(card);
  }
  onFinish = std::move(finish);
  isShortageShopButtonVisible = shortageShopButtonVisible;
  isConfirmModalVisible = confirmModalVisible;
  onUpdateView = std::move(updateView);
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

void ItemViewUI::CheckCategoryEmpty() {
  for (const Ref<Transform>& child : transform()->children())
    if (child->gameObject()->activeInHierarchy()) return;
  if (categoryUI) categoryUI->gameObject()->SetActive(false);
}

void ItemViewUI::Buy(Shared<ProductUI::Lineup> lineup,
                     Shared<ProductUI::MasterLineup> masterLineup) {
  cacheEnableNoticeToast = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  if (lineup->IsCloseTimeOver()) {
    const Action<> refresh{this, [this] { StartCoroutine(UpdateByShopGetList()); }};
    TAVRO::Modal::ModalManager::Open1Button(
        TAVRO::Modal::Size::S, "", LocalizeManager::Get("SHOP_MODAL_LIMITOVER_MESSAGE"),
        LocalizeManager::Get("SHOP_MODAL_LIMITOVER_BUTTON_OK"), refresh);
    return;
  }
  const Action<> finished{this, &ItemViewUI::OnFinishedBuy};
  if (lineup->IsProduct()) {
    const std::string productId = lineup->product_id;
    ShopBuyController::ShopMonthFirstCheck(
        {this,
         [this, productId, lineup, masterLineup, finished] {
           ShopBuyController::ShopAgeCheck(
               productId, {this, [lineup, masterLineup, finished](bool allowed) {
                             if (!allowed) return;
                             if (lineup->IsSet()) {
                               ShopBuyController::BuySet(Modal::Manager::GetModalGetSet(),
                                                         masterLineup, finished, nullptr);
                             } else {
                               ShopBuyController::Buy(Modal::Manager::GetModalGet(), masterLineup,
                                                      finished, nullptr);
                             }
                           }});
         }},
        nullptr);
    return;
  }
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
  if (onFinish) onFinish();
  CheckCategoryEmpty();
  NoticeWidManager::SetEnableNoticeToastImmediate(cacheEnableNoticeToast, false);
}

Step ItemViewUI::UpdateByShopGetList() {
  co_await ApiManager::ShopGetList(nullptr, true, true);
  if (onUpdateView) onUpdateView();
  NoticeWidManager::SetEnableNoticeToastImmediate(cacheEnableNoticeToast, false);
}

}  // namespace TAVRO::Shop::UI

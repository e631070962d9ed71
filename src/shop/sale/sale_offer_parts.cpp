/*
 * Supplies the price display, the store checks and the start of a purchase for a sale dialog.
 * Lineups are read from cached responses, so nothing here requests data itself. Prices go straight
 * into the dialog's texts, while the outcomes of checks and purchases come back through callbacks.
 */
#include "shop/sale/sale_offer_parts.h"

#include "content/localize/localize_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/buy/shop_buy_controller.h"
#include "shop/sale/modal_sale.h"
#include "shop/trade/shop_trade_controller.h"

namespace TAVRO::Sale {

using Network::ResponseCache;

Shared<Network::Response::Shop::List::Lineup> CachedShopLineup(int lineupId) {
  const auto list = ResponseCache::Get<Network::Api::ShopGetList>();
  return list ? list->GetLineup(lineupId, false) : nullptr;
}

// Changes nothing if the cached lineup, its master row or the dialog is missing.
void SetOfferPrice(const Ref<Modal::ModalSale>& modal, int lineupId) {
  const auto lineup = CachedShopLineup(lineupId);
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  if (!lineup || !master || !modal) return;
  if (lineup->IsProduct()) {
    // The store case hands over only the product id and the percentage, not an item count.
    modal->SetProductCost(lineup->product_id, lineup->best_value);
  } else if (master->original_count < 1) {
    // Without an original count the dialog gets the present cost and the percentage: original 0,
    // cost 300 and best value 40 pass 300 and 40. With original 500 and cost 300 the next branch
    // passes both counts as they are.
    modal->SetCostByBestValue(master->cost_item_id, master->cost_count, lineup->best_value);
  } else {
    modal->SetCost(master->cost_item_id, master->original_count, master->cost_count);
  }
  // Without a discount the mark's texts keep what they held, so the caller has to hide the mark,
  // as SetupSingle does.
  if (!lineup->IsOff()) return;
  using Localize::LocalizeManager;
  UIBase::SetText(modal->textSaleNum,
                  Format(LocalizeManager::Get("SALE_MODAL_DISCOUNT_NUM"), lineup->best_value));
  UIBase::SetText(modal->textSaleNumSub, LocalizeManager::Get("SALE_MODAL_DISCOUNT"));
}

StepOf<bool> PassStoreChecks(Shared<Network::Response::Shop::List::Lineup> lineup,
                             Ref<Modal::ModalSale> modal) {
  // The two flags start with opposite meanings: the month check lets the purchase go on unless its
  // cancel callback runs, while the age check refuses unless it reports true. Both are shared so
  // that the callbacks own what they write to.
  const auto cancelled = MakeShared<bool>(false);
  co_await Shop::ShopBuyController::ShopMonthFirstCheckProc(
      nullptr, {kNoOwner, [cancelled] { *cancelled = true; }},
      modal ? modal->modalAgeConfirmationPrefab : nullptr);
  if (*cancelled) co_return false;
  const auto passed = MakeShared<bool>(false);
  co_await Shop::ShopBuyController::ShopAgeCheckProc(
      lineup->product_id, {kNoOwner, [passed](bool ok) { *passed = ok; }},
      modal ? modal->modalAgeErrorPrefab : nullptr);
  co_return *passed;
}

// The dialog and the lineup are used unchecked, so neither may be null. Store or item payment,
// crossed with set or single, picks one of four templates; the callbacks are moved, which is sound
// because only one branch runs.
void StartPurchase(const Ref<Modal::ModalSale>& modal,
                   const Shared<Network::Response::Shop::List::Lineup>& lineup,
                   const Shared<Network::Response::MasterShop::List::Lineup>& lineupMaster,
                   Action<> onFinish, Action<bool> onPurchase) {
  using Shop::ShopBuyController;
  using Shop::ShopTradeController;
  if (lineup->IsProduct()) {
    if (lineup->IsSet()) {
      ShopBuyController::BuySet(modal->modalGetSetPrefab, lineupMaster, std::move(onFinish),
                                nullptr, std::move(onPurchase));
    } else {
      ShopBuyController::Buy(modal->modalGetPrefab, lineupMaster, std::move(onFinish), nullptr,
                             std::move(onPurchase));
    }
  } else if (lineup->IsSet()) {
    ShopTradeController::TradeSet(modal->modalBuySetPrefab, lineupMaster, std::move(onFinish), true,
                                  true, std::move(onPurchase));
  } else {
    ShopTradeController::Trade(modal->modalBuyPrefab, lineupMaster, std::move(onFinish), true, true,
                               std::move(onPurchase));
  }
}

}  // namespace TAVRO::Sale

/*
 * Runs the purchase of one lineup, or of a set, as a coroutine. The Trade and TradeSet overloads
 * lead to Start, which keeps the dialog, stores the option and starts Trading: confirm, check the
 * cost, send the trade, fetch the shop list again, show a toast. A shortage goes to ShortageProc,
 * which can restart the flow with the same dialog. The dialog and the running coroutine are kept
 * for each kind of trade, but the option is shared by both, so each coroutine copies it before its
 * first wait. EndFlow turns the counters' updates back on and calls the finish action.
 */
#include "shop/trade/shop_trade_controller.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "data/shop/sale_data_manager.h"
#include "net/api/shop.h"
#include "net/response_cache.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "shop/modal/manager.h"
#include "shop/modal/modal_buy.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Shop {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// Frozen while a trade runs, so that the counters count up after it.
void SetHeaderAutoUpdate(bool on, bool isSet) {
  using namespace Common::Header;
  Virtual::SetIsAutoUpdate(on);
  Billing::SetIsAutoUpdate(on);
  AP::SetIsAutoUpdate(on);
  // Set trades leave the exchange items' counter alone both when freezing and when releasing it.
  if (!isSet) ChangeItem::SetIsAutoUpdate(on);
}

}  // namespace

COMPONENT(ShopTradeController)
RESET_ON_RESTART(ShopTrade, &ShopTradeController::Cleanup)

void ShopTradeController::Start(bool isSet, Ref<Modal::ModalBuyBase> dialog, Option given) {
  const auto self = Instance();
  // The slot holds one dialog for each kind, so one left from an earlier trade goes first.
  DestroyHeld(isSet);
  if (given.isConfirmModalVisible && dialog) {
    // Kept out of sight until Trading sets it up; from here on the slot is how the flow finds it.
    dialog->gameObject()->SetActive(false);
    self->Held(isSet) = std::move(dialog);
  }
  // Moved only after the test above has read it, and before Restart, because the new coroutine
  // takes its copy from here.
  self->option = std::move(given);
  Restart(isSet);
}

void ShopTradeController::Restart(bool isSet) {
  const auto self = Instance();
  // The old flow is stopped first, or two of them could wait on the same dialog and both send a
  // trade.
  std::exchange(self->Running(isSet), nullptr).Stop();
  self->Running(isSet) =
      SceneManager::StartCoroutineByInstance(isSet ? TradeSetProc() : TradeProc());
}

void ShopTradeController::Trade(Ref<Modal::ModalBuy> buyModal, Shared<MasterLineup> masterLineup,
                                Action<> onFinish, bool isShopVisible, bool isConfirmModalVisible,
                                Action<bool> onPurchaseFinished) {
  Start(false, std::move(buyModal),
        {std::move(masterLineup), isShopVisible, isConfirmModalVisible, std::move(onFinish),
         std::move(onPurchaseFinished)});
}

namespace {

/// The dialog of `prefab`, made without a parent; none when the copy does not carry one.
template <class Dialog>
Ref<Dialog> DialogFromTemplate(const Ref<GameObject>& prefab) {
  const Ref<GameObject> clone = prefab ? BehaviourBase::Instantiate(prefab) : nullptr;
  const Ref<Dialog> dialog = clone ? clone->GetComponent<Dialog>() : nullptr;
  // A copy without the dialog would otherwise stay in the scene with nobody to close it.
  if (!dialog) Destroy(clone);
  return dialog;
}

}  // namespace

void ShopTradeController::Trade(const Ref<GameObject>& buyModalPrefab,
                                Shared<MasterLineup> masterLineup, Action<> onFinish,
                                bool isShopVisible, bool isConfirmModalVisible,
                                Action<bool> onPurchaseFinished) {
  // With no confirmation to show, the prefab is not even copied.
  if (!isConfirmModalVisible) {
    Trade(Ref<Modal::ModalBuy>(), std::move(masterLineup), std::move(onFinish), isShopVisible,
          false, std::move(onPurchaseFinished));
    return;
  }
  const auto dialog = DialogFromTemplate<Modal::ModalBuy>(buyModalPrefab);
  if (!dialog) {
    // The caller still hears that the flow is over. onPurchaseFinished stays silent, since no
    // trade was sent.
    if (onFinish) onFinish();
    return;
  }
  Trade(dialog, std::move(masterLineup), std::move(onFinish), isShopVisible, true,
        std::move(onPurchaseFinished));
}

void ShopTradeController::TradeSet(const Ref<GameObject>& buyModalPrefab,
                                   Shared<MasterLineup> masterLineup, Action<> onFinish,
                                   bool isShopVisible, bool isConfirmModalVisible,
                                   Action<bool> onPurchaseFinished) {
  if (!isConfirmModalVisible) {
    TradeSet(Ref<Modal::ModalBuySet>(), std::move(masterLineup), std::move(onFinish), isShopVisible,
             false, std::move(onPurchaseFinished));
    return;
  }
  // Same rule as in Trade: without a usable dialog nothing is bought and only the finish action
  // runs.
  const auto dialog = DialogFromTemplate<Modal::ModalBuySet>(buyModalPrefab);
  if (!dialog) {
    if (onFinish) onFinish();
    return;
  }
  TradeSet(dialog, std::move(masterLineup), std::move(onFinish), isShopVisible, true,
           std::move(onPurchaseFinished));
}

void ShopTradeController::TradeSet(Ref<Modal::ModalBuySet> buyModal,
                                   Shared<MasterLineup> masterLineup, Action<> onFinish,
                                   bool isShopVisible, bool isConfirmModalVisible,
                                   Action<bool> onPurchaseFinished) {
  Start(true, std::move(buyModal),
        {std::move(masterLineup), isShopVisible, isConfirmModalVisible, std::move(onFinish),
         std::move(onPurchaseFinished)});
}

// Unlike the overloads above, this places the dialog under a given parent and always asks for
// confirmation. onFinish must be set, because the failure path calls it without a test.
void TradeLineup(const Ref<GameObject>& buyModalPrefab, const Ref<Transform>& parent,
                 Shared<ShopTradeController::MasterLineup> masterLineup, Action<> onFinish) {
  const Ref<GameObject> made = buyModalPrefab ? Instantiate(buyModalPrefab, parent) : nullptr;
  const Ref<Modal::ModalBuy> dialog = made ? made->GetComponent<Modal::ModalBuy>() : nullptr;
  if (!dialog) {
    Destroy(made);
    onFinish();
    return;
  }
  ShopTradeController::Trade(dialog, std::move(masterLineup), std::move(onFinish), true, true,
                             nullptr);
}

void ShopTradeController::DestroyHeld(bool isSet) {
  // The slot is emptied before the object is destroyed, so nobody picks up a dialog on its way
  // out.
  if (const auto held = std::exchange(Instance()->Held(isSet), nullptr))
    Destroy(held->gameObject());
}

void ShopTradeController::Cleanup() {
  if (!IsExistInstance()) return;
  for (const bool isSet : {false, true}) {
    // Stopped before its dialog is destroyed: a flow still waiting would take the vanished dialog
    // for a cancel and call its finish action.
    std::exchange(Instance()->Running(isSet), nullptr).Stop();
    DestroyHeld(isSet);
  }
}

// The finish action is the one the ending flow started with: a trade of the other kind started
// meanwhile has put its own in the shared option.
void ShopTradeController::EndFlow(bool isSet, const Option& started) {
  // Updates are back on before the finish action runs. This is also reached from endings that come
  // before the freeze.
  SetHeaderAutoUpdate(true, isSet);
  if (const Action<> finish = started.onFinish) finish();
}

std::string ShopTradeController::TradeToast(const MasterLineup& lineup,
                                            const std::vector<std::pair<int, int>>& before,
                                            const Network::Response::Item& received) {
  std::string text = Format(LocalizeManager::Get("SHOP_GET_MESSAGE"), lineup.lineup_title) + "\n";
  for (const auto& row : received.list) {
    if (!row) continue;
    // Only items counted before the trade get a line. If item 7 stood at 3 and now stands at 5,
    // its line is filled with 3 and 5; a received item that was not among the lineup's rewards is
    // left out.
    const auto counted = std::ranges::find(before, row->id, &std::pair<int, int>::first);
    if (counted == before.end()) continue;
    const auto item = Data::ItemDataManager::Get(row->id);
    if (!item) continue;
    // Read now rather than added up from the reply, so the item data must already hold the trade's
    // result.
    const int now = Data::ItemDataManager::TotalCountByItemId(row->id);
    const bool paid = item->ItemType() == ToInt(Network::ItemType::NoctaCard);
    const std::string key = paid ? "SHOP_GET_REWARD_NUM_2" : "SHOP_GET_REWARD_NUM";
    // The flag is true only for paid currency with a total other than 1: a total of 1 gives false,
    // 5 gives true.
    text += Format(LocalizeManager::Get(key, paid && now != 1), counted->second, now) + "\n";
  }
  return text;
}

Step ShopTradeController::TradeProc() { return Trading(false); }

Step ShopTradeController::TradeSetProc() { return Trading(true); }

Step ShopTradeController::Trading(bool isSet) {
  // A copy, because a trade of the other kind may overwrite the shared option during the waits
  // below; lineup refers into this copy and lives as long as it does.
  const Option option = Instance()->option;
  const auto& lineup = option.masterLineup;
  if (!lineup) {
    // The dialog was hidden in Start and nothing else would remove it.
    DestroyHeld(isSet);
    EndFlow(isSet, option);
    co_return;
  }
  const Ref<Modal::ModalBuyBase> dialog = Instance()->Held(isSet);
  if (dialog) {
    // Shared with the dialog's listener, which can outlive this coroutine when a restart stops it.
    const auto committed = std::make_shared<bool>(false);
    dialog->Init(lineup, {kNoOwner, [committed] { *committed = true; }},
                 {kNoOwner, [dialog] {
                    // Cancelling only closes the dialog. The loop below sees it gone with the flag
                    // still false and ends the flow without a trade.
                    if (dialog) SceneManager::StartCoroutineByInstance(dialog->Finish(true));
                  }});
    while (dialog && !*committed) co_await NextFrame();
    // Closed without OK: cancelled.
    if (!*committed) {
      EndFlow(isSet, option);
      co_return;
    }
  } else if (option.isConfirmModalVisible) {
    // A confirmation was asked for but there is no dialog to give it, so nothing is bought.
    EndFlow(isSet, option);
    co_return;
  }
  SetHeaderAutoUpdate(false, isSet);
  if (!Data::ItemDataManager::IsEnough(lineup->cost_item_id, lineup->cost_count)) {
    SePlayer::PlaySE(SeId::Select);
    const int shortage =
        Data::ItemDataManager::GetShortageCount(lineup->cost_item_id, lineup->cost_count);
    // Started on its own and not kept in the running slot. When it calls Restart, that stops this
    // finished coroutine and not the one making the call.
    SceneManager::StartCoroutineByInstance(ShortageProc(shortage, isSet));
    co_return;
  }
  SePlayer::PlaySE(SeId::DecideBuy);
  // Taken before the request, as the toast needs the old counts next to the new ones. Rewards
  // without item data are left out.
  std::vector<std::pair<int, int>> before;
  for (const auto& reward : lineup->reward_item) {
    if (reward && Data::ItemDataManager::Get(reward->item_id))
      before.emplace_back(reward->item_id,
                          Data::ItemDataManager::TotalCountByItemId(reward->item_id));
  }
  // The trade's own answer, which the toast reads once the shop list has been fetched again.
  struct Traded {
    bool succeeded = false;
    Shared<Network::Api::ShopTrade::ResponseData> reply;
  };
  const auto traded = std::make_shared<Traded>();
  co_await ApiManager::ShopTrade(lineup->lineup_id,
                                 {kNoOwner, [traded](Ref<Network::Api::ShopTrade> request) {
                                    *traded = {request->IsSuccess(), request->response_data};
                                  }});
  // Reports failure as well as success, and does so before the list is fetched and the dialog
  // closes.
  if (option.onPurchaseFinished) option.onPurchaseFinished(traded->succeeded);
  // Fetched whether or not the trade succeeded, with the dialog still open.
  co_await ApiManager::ShopGetList(nullptr, true, true);
  if (dialog) co_await dialog->Finish(true);
  // A failed trade skips the notice and the toast and goes straight to the end of the flow.
  if (traded->succeeded && traded->reply) {
    Data::SaleDataManager::NoticeEventLimitedSale(lineup->lineup_id);
    // A reply without items still gives a toast, with the heading line alone.
    const auto& received = traded->reply->item;
    Common::ToastCommonManager::SetToastCommon(
        TradeToast(*lineup, before, received ? *received : Network::Response::Item{}));
  }
  EndFlow(isSet, option);
}

Step ShopTradeController::ShortageProc(int shortageCount, bool isSet) {
  const Option option = Instance()->option;
  const auto& lineup = option.masterLineup;
  // These two cost types are not looked up as items, so they leave master null and simply end the
  // flow.
  const bool bought = lineup->cost_type == ToInt(Network::ShopCostType::Product) ||
                      lineup->cost_type == ToInt(Network::ShopCostType::Free);
  const auto cost = bought ? nullptr : Data::ItemDataManager::Get(lineup->cost_item_id);
  const auto master = cost ? cost->MasterData() : nullptr;
  // A non-null master also proves that cost is set, which the next branch relies on.
  if (!master) {
    EndFlow(isSet, option);
  } else if (cost->ItemType() == ToInt(Network::ItemType::NoctaCard)) {
    // Only a lack of paid currency leads to the dialog that can open the shop; other items get a
    // toast.
    co_await NoctaCardShortage(shortageCount, isSet);
  } else {
    Common::ToastCommonManager::SetToastCommon(
        Format(LocalizeManager::Get("SHOP_SHORTAGE_NOTICE"), master->title));
    // With a dialog the player may answer again, in the same dialog.
    if (option.isConfirmModalVisible)
      Restart(isSet);
    else
      EndFlow(isSet, option);
  }
}

Step ShopTradeController::NoctaCardShortage(int shortageCount, bool isSet) {
  const Option option = Instance()->option;
  // Shared with the three callbacks, so it stays valid for as long as one of them does.
  const auto answer = std::make_shared<int>(0);  // 1 OK or cancel, 2 shop.
  co_await ShopShortageController::ShortageProc(
      shortageCount, Network::ItemType::NoctaCard, {kNoOwner, [answer] { *answer = 1; }},
      {kNoOwner, [answer] { *answer = 1; }}, {kNoOwner, [answer] { *answer = 2; }},
      option.isShopVisible, nullptr);
  if (*answer == 1) {
    // Back to the confirmation when there was one; otherwise there is nothing to return to and the
    // flow ends.
    if (option.isConfirmModalVisible)
      Restart(isSet);
    else
      EndFlow(isSet, option);
  } else if (*answer == 2) {
    // A handler set by the shop scene takes precedence; without one the shop is opened at the paid
    // currency tab.
    if (SceneShop::OnBillingByShopScene)
      SceneShop::OnBillingByShopScene();
    else
      SceneShop::PlayShopScene(Network::ShopType::NoctaCard, false);
    // Taken out of the slot before it closes, so a trade started meanwhile does not destroy it
    // halfway.
    if (const auto held = std::exchange(Instance()->Held(isSet), nullptr))
      SceneManager::StartCoroutineByInstance(held->Finish(true));
    // Does not wait for the dialog to finish closing.
    EndFlow(isSet, option);
  }
}

}  // namespace TAVRO::Shop

/*
 * Takes a store purchase from the age checks to the result dialog. BuyWithChecks chains the
 * monthly confirmation, the spending limit and then Buy or BuySet, which both end in Proc; Proc
 * has Purchasing settle unfinished transactions before it starts the new one. The steps run on the
 * scene manager's host and wait on small shared records that the store's and dialogs' callbacks
 * fill in. While Proc runs, the header counters do not update by themselves.
 */
#include "shop/buy/shop_buy_controller.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/shop/sale_data_manager.h"
#include "net/api/shop.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "platform/purchasing/purchase_manager.h"
#include "shop/api_manager.h"
#include "shop/entry.h"
#include "shop/modal/manager.h"
#include "shop/modal/modal_age_dialog.h"
#include "shop/modal/modal_get.h"
#include "shop/purchase_initializer.h"
#include "shop/utility/shop_utility.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Shop {
namespace {

namespace Api = Network::Api;
using Modal::ModalAgeConfirmation;
using Modal::ModalAgeError;
using OrbisUtil::Scene::SceneManager;

constexpr std::string_view kMonthPattern = "yyyyMM";

/// Without a cached login or its config the checks run as in yen mode.
bool IsYenMode() {
  const auto login = Network::ResponseCache::Get<Api::UserLogin>();
  return !login || !login->user_config ||
         login->user_config->Get(Network::ConfigTypeId::JpyModeSwitch) != 0;
}

Shared<Network::Response::Shop> ShopRecord() {
  const auto list = Network::ResponseCache::Get<Api::ShopGetList>();
  return list ? list->shop : nullptr;
}

/// A dialog of the caller's template, else the shop dialog manager's.
template <class Dialog>
Ref<Dialog> CreateDialog(const Ref<GameObject>& modalTemplate, Ref<Dialog> (*fromManager)()) {
  if (!modalTemplate) return fromManager();
  const Ref<Dialog> dialog = Utility::InstantiateDialog<Dialog>(modalTemplate);
  // Found by its own name, like the manager's dialogs.
  if (dialog) dialog->gameObject()->name = modalTemplate->name;
  return dialog;
}

// Given to CreateDialog by address, as the source of the dialog when the caller has no template.
Ref<ModalAgeConfirmation> ManagersAgeConfirmation() {
  return Modal::Manager::GetModalAgeConfirmation();
}
Ref<ModalAgeError> ManagersAgeError() { return Modal::Manager::GetModalAgeError(); }

/// The store's price in whole yen; 0 for a product it does not list.
int PriceOf(const std::string& productId) {
  const auto product = Util::Purchasing::PurchaseManager::GetProduct(productId);
  return product ? static_cast<int>(product->metadata.localizedPrice.whole()) : 0;
}

using Common::Loading::LoadingManager;
using Util::Purchasing::PurchaseManager;

void ShowOverlay(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

/// A store purchase's answer, as its callback hands it over.
struct Answer {
  // Kept apart from the reply because an answer may arrive with a null one: waits test this flag,
  // and only then is the reply looked at.
  bool arrived = false;
  int lineupId = 0;
  ShopBuyController::BuyReply reply;
};

// The callback and the waiting step both hold the answer, so it lives until the later of the two
// lets go of it.
PurchaseManager::PaymentResult Listener(const Shared<Answer>& answer) {
  return {kNoOwner, [answer](int lineupId, ShopBuyController::BuyReply reply) {
            *answer = {true, lineupId, std::move(reply)};
          }};
}

// A missing reply reads as status 0, so callers can pass one on without a null test of their own.
int StatusOf(const ShopBuyController::BuyReply& reply) {
  return reply ? reply->api_status.api_status : 0;
}

/// A resend that the server did not simply accept is worth knowing about. `status` is 0 for a reply
/// without one.
void ReportResend(int status, int lineupId) {
  using Network::AppStatus;
  // Ignore and InterruptShop have messages of their own; any other status but Success gets the
  // last one, which carries its number.
  if (status == ToInt(AppStatus::Success)) return;
  constexpr std::string_view kWhere = "[ShopBuyController::CloseTransactions]";
  const std::string message =
      status == ToInt(AppStatus::Ignore)
          ? fmt::format("{} トランザクション再送時のエラーです. api_status={} lineupId={}", kWhere,
                        status, lineupId)
      : status == ToInt(AppStatus::InterruptShop)
          ? fmt::format("{} 反映済みのトランザクションを消費しました. api_status={} lineupId={}",
                        kWhere, status, lineupId)
          : fmt::format("{} shop/buy 不明なステータス status={} lineupId={}", kWhere, status,
                        lineupId);
  // The exception is only built and logged, not thrown, so the recovery goes on to its next
  // transaction.
  Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error(message));
}

/// The result dialog of a purchase that the recovery confirmed, with the overlay and input as
/// they were once it closes.
Step ShowRecovered(int lineupId) {
  const auto master = Network::ResponseCache::Tables().GetLineupMaster(lineupId);
  if (!master) co_return;
  // Both are saved before they change, because the recovery may be called with the overlay up or
  // input off, and the player can answer the dialog only with the overlay down and input on.
  const bool overlay = LoadingManager::IsViewSimpleLoading();
  const bool input = EventSystemInstance::Enabled();
  ShowOverlay(false);
  EventSystemInstance::SetEnabled(true);
  const auto list = Network::ResponseCache::Get<Api::ShopGetList>();
  const auto lineup = list ? list->GetLineup(lineupId, false) : nullptr;
  // A lineup that the cached list does not hold is shown in the single item's dialog.
  const Ref<Modal::ModalGetBase> dialog =
      lineup && lineup->IsSet() ? Ref<Modal::ModalGetBase>(Modal::Manager::GetModalGetSet())
                                : Ref<Modal::ModalGetBase>(Modal::Manager::GetModalGet());
  if (dialog) {
    const auto ok = MakeShared<bool>(false);
    dialog->Init(master, {kNoOwner, [ok] { *ok = true; }});
    // A dialog destroyed unanswered (the scene that made it closed) would leave the recovery, and
    // the overlay and input it holds, waiting for ever.
    co_await Until([&ok, &dialog] { return *ok || !dialog; });
    // The wait also ends when the dialog is destroyed, so it is tested again before it is used.
    if (dialog) co_await dialog->Finish(true);
  }
  ShowOverlay(overlay);
  EventSystemInstance::SetEnabled(input);
}

/// The dialog of `prefab` under `parent`, hidden; none, with nothing left behind, when the
/// template lacks it.
template <class Dialog>
Ref<Dialog> FromTemplate(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  const Ref<Dialog> dialog = Utility::InstantiateDialog<Dialog>(prefab, parent);
  if (dialog) dialog->gameObject()->SetActive(false);
  return dialog;
}

/// Starts the purchase on the scene manager's host, unless there is nothing to buy.
template <class Dialog, class ProcFn>
void StartBuy(ProcFn proc, Ref<Dialog> dialog, Shared<ShopBuyController::MasterLineup> lineup,
              Action<> onFinish, Action<bool> onPurchaseFinished) {
  // Nothing is bought without a lineup: the dialog made for it is destroyed here, and onFinish
  // runs but onPurchaseFinished does not.
  if (!lineup) {
    if (dialog) Destroy(dialog->gameObject());
    onFinish();
    return;
  }
  SceneManager::StartCoroutineByInstance(proc(std::move(dialog), std::move(lineup),
                                              std::move(onFinish), std::move(onPurchaseFinished)));
}

// What an age check shares with its callbacks. The monthly check uses only closed, the limit check
// only success.
struct CheckState {
  bool closed = false;
  bool success = false;
};

}  // namespace

void ShopBuyController::ShopMonthFirstCheck(Action<> endAct, Action<> cancelAct) {
  // The null template makes the check take its dialog from the dialog manager.
  SceneManager::StartCoroutineByInstance(
      ShopMonthFirstCheckProc(std::move(endAct), std::move(cancelAct), nullptr));
}

// Calls exactly one of endAct and cancelAct before it ends. Outside yen mode, with the unlimited
// bracket, or with a confirmation from this month, that is endAct at once and no dialog opens.
Step ShopBuyController::ShopMonthFirstCheckProc(Action<> endAct, Action<> cancelAct,
                                                Ref<GameObject> modalTemplate) {
  const Shared<Network::Response::Shop> shop = ShopRecord();
  const bool isUnlimited = shop && shop->age_id == ModalAgeConfirmation::kNoLimitBracket;
  // Compares calendar months, not elapsed days: a confirmation made on the 31st no longer holds on
  // the 1st, one day later. The year is part of the pattern, so the same month of last year does
  // not match either.
  const bool isConfirmedThisMonth =
      shop && !shop->age_update.empty() &&
      shop->AgeUpdate().ToString(kMonthPattern) == App::GameTimer::Now().ToString(kMonthPattern);
  if (!IsYenMode() || isUnlimited || isConfirmedThisMonth) {
    endAct();
    co_return;
  }
  // Without a confirmation this month, the month is taken to start with nothing spent.
  // ShopAgeCheckProc adds the price to this sum, so it has to be cleared before that check runs.
  if (shop) shop->pay_sum = 0;
  const Ref<ModalAgeConfirmation> dialog = CreateDialog(modalTemplate, &ManagersAgeConfirmation);
  // Without the dialog, or with one gone unanswered, no bracket was chosen: the purchase does not
  // go on, and the caller hears so rather than waiting for ever.
  if (!dialog) {
    cancelAct();
    co_return;
  }
  // Shared, because the dialog's callbacks may still be called after this step has ended.
  const auto state = MakeShared<CheckState>();
  // The first answer is the check's: an age dialog closed after its choice has cancelled, and
  // the confirmation it leaves up must not then start the purchase as well.
  dialog->Init({kNoOwner,
                [state, endAct] {
                  if (std::exchange(state->closed, true)) return;
                  endAct();
                }},
               {kNoOwner, [state, cancelAct] {
                  if (std::exchange(state->closed, true)) return;
                  cancelAct();
                }});
  co_await Until([&state, &dialog] { return state->closed || !dialog; });
  // Still open here only when the dialog went away unanswered. Marking it closed also silences a
  // callback that comes later.
  if (!std::exchange(state->closed, true)) cancelAct();
}

void ShopBuyController::ShopAgeCheck(std::string product_id, Action<bool> endAct,
                                     Ref<GameObject> modalTemplate) {
  SceneManager::StartCoroutineByInstance(
      ShopAgeCheckProc(std::move(product_id), std::move(endAct), std::move(modalTemplate)));
}

// Tells endAct once whether the purchase may go on: first by the limit known here, then by asking
// the server. Outside yen mode there is no limit to hold the price against.
Step ShopBuyController::ShopAgeCheckProc(std::string product_id, Action<bool> endAct,
                                         Ref<GameObject> modalTemplate) {
  if (!IsYenMode()) {
    endAct(true);
    co_return;
  }
  const auto row = Modal::PlayerAgeRow();
  const Shared<Network::Response::Shop> shop = ShopRecord();
  // Without the player's age row or the shop record the limit cannot be worked out, so the
  // purchase is refused, with no dialog.
  if (!row || !shop) {
    endAct(false);
    co_return;
  }
  const int yen = PriceOf(product_id);
  // A dialog that cannot be made does not change the refusal; endAct(false) follows all the same.
  const auto showRefusal = [modalTemplate] {
    if (const auto dialog = CreateDialog(modalTemplate, &ManagersAgeError))
      dialog->Init(nullptr, false);
  };
  // A limited_pay of 0 means no limit. Reaching the limit exactly is allowed: with a limit of 5000
  // and 4000 already spent, a price of 1000 passes and 1001 is refused.
  if (row->limited_pay != 0 && row->limited_pay < yen + shop->pay_sum) {
    showRefusal();
    endAct(false);
    co_return;
  }
  // Starts as true because ShopCheck calls back only for a refusal. That callback has already told
  // endAct, so the flag keeps the last line from calling it a second time.
  const auto state = MakeShared<CheckState>(CheckState{.success = true});
  co_await ApiManager::ShopCheck(yen, {kNoOwner, [state, showRefusal, endAct] {
                                         state->success = false;
                                         showRefusal();
                                         endAct(false);
                                       }});
  if (state->success) endAct(true);
}

// Sets the flag of all four counters together. Proc switches it off and later on without keeping
// the earlier value, so automatic updating is on after a purchase whatever it was before.
void ShopBuyController::SetHeaderAutoUpdate(bool bAutoUpdate) {
  using namespace Common::Header;
  Virtual::SetIsAutoUpdate(bAutoUpdate);
  Billing::SetIsAutoUpdate(bAutoUpdate);
  AP::SetIsAutoUpdate(bAutoUpdate);
  ChangeItem::SetIsAutoUpdate(bAutoUpdate);
}

void ShopBuyController::Buy(Ref<GameObject> getModalPrefab, Shared<MasterLineup> masterLineup,
                            Action<> onFinish, Ref<Transform> parent,
                            Action<bool> onPurchaseFinished) {
  const auto dialog = FromTemplate<Modal::ModalGet>(getModalPrefab, parent);
  // A template without the dialog ends the purchase before the store is asked; only onFinish runs.
  if (!dialog) {
    onFinish();
    return;
  }
  Buy(dialog, std::move(masterLineup), std::move(onFinish), std::move(onPurchaseFinished));
}

void ShopBuyController::Buy(Ref<Modal::ModalGet> getModal, Shared<MasterLineup> masterLineup,
                            Action<> onFinish, Action<bool> onPurchaseFinished) {
  StartBuy(BuyProc, std::move(getModal), std::move(masterLineup), std::move(onFinish),
           std::move(onPurchaseFinished));
}

void ShopBuyController::BuySet(Ref<GameObject> getSetModalPrefab, Shared<MasterLineup> masterLineup,
                               Action<> onFinish, Ref<Transform> parent,
                               Action<bool> onPurchaseFinished) {
  const auto dialog = FromTemplate<Modal::ModalGetSet>(getSetModalPrefab, parent);
  if (!dialog) {
    onFinish();
    return;
  }
  BuySet(dialog, std::move(masterLineup), std::move(onFinish), std::move(onPurchaseFinished));
}

void ShopBuyController::BuySet(Ref<Modal::ModalGetSet> getSetModal,
                               Shared<MasterLineup> masterLineup, Action<> onFinish,
                               Action<bool> onPurchaseFinished) {
  StartBuy(BuySetProc, std::move(getSetModal), std::move(masterLineup), std::move(onFinish),
           std::move(onPurchaseFinished));
}

// This and BuySetProc only fix the dialog's type for StartBuy; the purchase itself is the same for
// both.
Step ShopBuyController::BuyProc(Ref<Modal::ModalGet> getModal, Shared<MasterLineup> lineupMaster,
                                Action<> onFinish, Action<bool> onPurchaseFinished) {
  co_await Proc(getModal, lineupMaster, onFinish, onPurchaseFinished);
}

Step ShopBuyController::BuySetProc(Ref<Modal::ModalGetSet> getSetModal,
                                   Shared<MasterLineup> lineupMaster, Action<> onFinish,
                                   Action<bool> onPurchaseFinished) {
  co_await Proc(getSetModal, lineupMaster, onFinish, onPurchaseFinished);
}

// The dialog stays hidden unless the server confirms the purchase; either way it is destroyed
// before `onFinish`, and the counters count up only then.
Step ShopBuyController::Proc(Ref<Modal::ModalGetBase> dialog, Shared<MasterLineup> lineupMaster,
                             Action<> onFinish, Action<bool> onPurchaseFinished) {
  // StartBuy has turned away a missing lineup, but a null dialog still gets this far and ends the
  // purchase before anything is charged.
  if (!dialog || !lineupMaster) {
    if (dialog) Destroy(dialog->gameObject());
    onFinish();
    co_return;
  }
  // Keeps the counters still until the result has been shown. No path below may return before the
  // matching call that switches them on again.
  SetHeaderAutoUpdate(false);
  dialog->gameObject()->SetActive(false);
  const BuyReply reply = co_await Purchasing(lineupMaster->lineup_id);
  // True means that a reply came back, not that the server accepted the purchase; the status is
  // tested separately. A purchase still pending reports false.
  onPurchaseFinished(reply != nullptr);
  if (dialog && StatusOf(reply) == ToInt(Network::AppStatus::Success)) {
    Data::SaleDataManager::NoticeEventLimitedSale(lineupMaster->lineup_id);
    // An OK that comes while the initializer is still running is kept here, so the second wait
    // sees it at once.
    const auto ok = MakeShared<bool>(false);
    dialog->Init(lineupMaster, {kNoOwner, [ok] { *ok = true; }});
    PurchaseInitializer::InitPurhcase(std::nullopt, true, false);
    co_await While([] { return PurchaseInitializer::IsInitializing(); });
    // The shop's release destroys the dialogs it made; a purchase waiting on the OK of such a
    // dialog would then never end, nor give the counters back.
    co_await Until([&ok, &dialog] { return *ok || !dialog; });
  }
  if (SceneManager::CurrentSceneId() == SceneId::SceneShop &&
      SceneShop::OnUpdateImportantVisibleByShopScene) {
    SceneShop::OnUpdateImportantVisibleByShopScene();
  }
  // Also reached when the purchase failed, so the hidden dialog does not stay behind. It may have
  // been destroyed during the waits, hence the test.
  if (dialog) co_await dialog->Finish(true);
  SetHeaderAutoUpdate(true);
  onFinish();
}

// Returns null for a lineup still pending, for a purchase that did not start and for an answer
// without a reply, so null does not tell which of these it was.
StepOf<ShopBuyController::BuyReply> ShopBuyController::Purchasing(int lineupId) {
  // Unfinished transactions are resent first, without result dialogs, so that the pending test
  // below sees what is left after the recovery.
  co_await CloseTransactions(false, nullptr, true);
  ShowOverlay(true);
  BuyReply result;
  if (PurchaseManager::IsPending(lineupId)) {
    // The overlay's tap blocker lies over the dialogs: left on, it would keep the player from the
    // dialog's button, and the purchase would wait on the dialog for ever.
    ShowOverlay(false);
    const auto dialog = TAVRO::Modal::ModalManager::Open1Button(
        TAVRO::Modal::Size::S, "", Localize::LocalizeManager::Get("SHOP_PENDING_TEXT"),
        Localize::LocalizeManager::Get("SHOP_PENDING_BUTTON"), nullptr);
    // No handler is passed for the button; the wait ends when the dialog is gone, however it was
    // closed.
    co_await Until([&dialog] { return !dialog; });
    ShowOverlay(true);
  } else {
    const auto answer = MakeShared<Answer>();
    // When the purchase does not start, no answer is waited for and the result stays null.
    if (PurchaseManager::StartPurchase(lineupId, Listener(answer))) {
      co_await Until([&answer] { return answer->arrived; });
      result = answer->reply;
    }
  }
  ShowOverlay(false);
  co_return result;
}

Step ShopBuyController::CloseTransactions(bool bShowGetModal, Action<bool> onClosedTransaction,
                                          bool isSimpleLoading) {
  if (!PurchaseManager::IsInitialized()) co_return;
  bool closed = false;
  // The count is taken once, before the loop. Looping until nothing is pending might never end, as
  // a transaction may stay pending after its resend; with three pending there are at most three
  // attempts.
  const size_t consumables = PurchaseManager::PendingProducts().size();
  for (size_t pass = 0; pass < consumables; ++pass) {
    const auto answer = MakeShared<Answer>();
    if (!PurchaseManager::CloseTransaction(Listener(answer))) continue;
    // Set as soon as a resend has started, whatever its answer, so onClosedTransaction hears true
    // even when the server did not accept it.
    closed = true;
    if (isSimpleLoading) ShowOverlay(true);
    co_await Until([&answer] { return answer->arrived; });
    // Taken down before the result dialog, since ShowRecovered puts back the overlay state that it
    // finds.
    if (isSimpleLoading) ShowOverlay(false);
    if (!answer->reply) continue;
    const int status = StatusOf(answer->reply);
    ReportResend(status, answer->lineupId);
    if (status == ToInt(Network::AppStatus::Success) && bShowGetModal) {
      co_await ShowRecovered(answer->lineupId);
    }
  }
  // Subscriptions go the same way, one attempt for each counted, but only the arrival matters:
  // their reply is neither reported nor shown.
  const size_t subscriptions = PurchaseManager::PendingSubscriptionProducts().size();
  for (size_t pass = 0; pass < subscriptions; ++pass) {
    const auto arrived = MakeShared<bool>(false);
    const bool started = PurchaseManager::CloseTransactionSubscription(
        {kNoOwner, [arrived](int, PurchaseManager::SubscriptionReply) { *arrived = true; }});
    if (!started) continue;
    closed = true;
    if (isSimpleLoading) ShowOverlay(true);
    co_await Until([&arrived] { return *arrived; });
    if (isSimpleLoading) ShowOverlay(false);
  }
  onClosedTransaction(closed);
}

void ShopBuyController::BuyWithChecks(const Network::Response::Shop::List::Lineup& lineup,
                                      Shared<MasterLineup> masterLineup, Action<> onFinish,
                                      Action<> onAbandoned) {
  // Read now, and the product id copied below, because the callbacks run later, when the lineup
  // passed by reference may be gone.
  const bool isSet = lineup.IsSet();
  const Action<bool> afterAgeCheck{
      kNoOwner, [isSet, masterLineup, onFinish, onAbandoned](bool allowed) {
        if (!allowed) {
          if (onAbandoned) onAbandoned();
          return;
        }
        if (isSet) {
          // The result dialog is asked for only after both checks have passed, so an abandoned
          // purchase leaves none behind.
          BuySet(Modal::Manager::GetModalGetSet(), masterLineup, onFinish, nullptr);
        } else {
          Buy(Modal::Manager::GetModalGet(), masterLineup, onFinish, nullptr);
        }
      }};
  // The monthly check has to come first: it may clear the spending sum to which the limit check
  // adds the price.
  ShopMonthFirstCheck({kNoOwner, [productId = lineup.product_id,
                                  afterAgeCheck] { ShopAgeCheck(productId, afterAgeCheck); }},
                      onAbandoned);
}

}  // namespace TAVRO::Shop

/*
 * Shows one time-limited sale at a time and holds the caller until the offer has ended. The static
 * entry waits for a running offer and wraps the new one in saving and restoring the notice
 * settings; the persistent component fills the dialog and answers its buttons. Button presses
 * start coroutines on the sale kept in the component, and the waiting steps poll isExecuting until
 * a close or a successful purchase clears it. A refused check or a failed purchase leaves the
 * dialog up with its buttons armed again.
 */
#include "shop/sale/time_limit_sale_offer.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/items/item_data_manager.h"
#include "home/entry.h"
#include "net/api/notice.h"
#include "shop/sale/item_sale_s.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Sale {
namespace {

using Localize::LocalizeManager;
using Network::CollectionType;
using Network::ResponseCache;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using TimeLimitOffer = TimeLimitSaleController::Offer;

/// From this many days left the time is told in days.
constexpr int kCountDownDays = 2;

}  // namespace

COMPONENT(TimeLimitSaleController::Offer)

bool TimeLimitSaleController::IsExecuting() {
  // Existence is tested first, so that Instance() is asked for only when there already is one.
  return TimeLimitOffer::IsExistInstance() && TimeLimitOffer::Instance()->isExecuting;
}

// A second offer waits for the first, so that two never share the dialog.
Step TimeLimitSaleController::Execute(Shared<Network::Response::Sale::List> listSale,
                                      bool isCallViewSaleApi, Action<> onShop, bool bSetNotice,
                                      bool bViewHideBar, int popupId) {
  co_await While([] { return IsExecuting(); });
  const Ref<TimeLimitOffer> offer = TimeLimitOffer::Instance();
  // Shared with the action below, which outlives this statement inside the offer; it tells the
  // restoring step whether the player left for the shop.
  const auto wentToShop = MakeShared<bool>(false);
  const Action<> shopAction = {kNoOwner, [onShop, wentToShop] {
                                 if (onShop) onShop();
                                 *wentToShop = true;
                               }};
  // The present settings are stored before the toast is turned off, since they are what gets
  // restored afterwards.
  if (bSetNotice) {
    offer->isLauncherEnabled = Home::IsLauncherEnabled();
    offer->isNoticeWidButtonEnabled = NoticeWidManager::Enable();
    offer->isNoticeWidToastEnabled = NoticeWidManager::EnableNoticeToast();
    NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  }
  co_await offer->Execute(MakeShared<TimeLimitOffer::SaleData>(listSale), isCallViewSaleApi,
                          shopAction, bViewHideBar, popupId);
  // The component may have been destroyed during the wait, and its saved settings with it.
  if (!offer) co_return;
  // After a move to the shop the settings stay as they are, so that the home screen's launcher and
  // notices are not switched back over the shop.
  if (bSetNotice && !*wentToShop) {
    Home::SetLauncherEnable(offer->isLauncherEnabled);
    NoticeWidManager::SetEnableNoticeToastImmediate(offer->isNoticeWidToastEnabled, false);
    NoticeWidManager::SetEnable(offer->isNoticeWidButtonEnabled);
  }
  // The component persists between offers, so the saved settings are cleared for the next one.
  offer->isLauncherEnabled = false;
  offer->isNoticeWidButtonEnabled = false;
  offer->isNoticeWidToastEnabled = false;
}

Step TimeLimitOffer::Execute(Shared<SaleData> sale, bool isCallViewSaleApi, Action<> shopAction,
                             bool bViewHideBar, int popupId) {
  saleData = sale;
  onShop = std::move(shopAction);
  // Comes before the view request, so a sale is not reported as viewed when no dialog could be
  // opened.
  if (!BeginOffer()) co_return;
  if (isCallViewSaleApi && sale && sale->Data) {
    const auto request = New<Network::Api::InfoViewSale>();
    request->post_data.sale_id = sale->SaleId();
    request->Send(Network::QueueType::Sync);
    // Cleared in the shared record at once, without waiting for the request's answer.
    sale->Data->is_popup = 0;
  }
  Setup(modalSale, sale, bViewHideBar, popupId);
  co_await While([] { return IsExecuting(); });
}

// Fills the dialog, which must not be null. BeginOffer may hand over a dialog held from an earlier
// offer, so the optional parts are hidden first and only those this sale needs are shown again.
bool TimeLimitOffer::Setup(const Ref<Modal::ModalSale>& modal, const Shared<SaleData>& sale,
                           bool bViewHideBar, int popupId) {
  saleData = sale;
  const auto& row = sale ? sale->Data : nullptr;
  if (row && !row->background_image.empty())
    modal->LoadSaleBannerTexture(row->SaleModalImagePath());
  SetActive(modal->textMessage, false);
  SetActive(modal->buttonOK, false);
  SetActive(modal->buttonShop, false);
  SetActive(modal->buttonWeb, false);
  SetActive(modal->singleLayoutObj, false);
  SetActive(modal->saleLayoutSet, false);
  modal->PopupId = popupId;
  SetActive(modal->hideFilter, bViewHideBar);
  const auto master = sale ? sale->MasterData() : nullptr;
  bool wireShop = false;
  if (master && !master->lineup.empty()) {
    // Several lineups are shown as rows with a shop button and no buy button; a single one gets
    // icons and a price, and its master row decides which of the two buttons it has.
    if (master->lineup.size() > 1) {
      if (modal->saleLayoutSet) modal->saleLayoutSet->Init(master->lineup, master->lineup_id);
      SetActive(modal->saleLayoutSet, true);
      wireShop = true;
    } else {
      const int lineupId = master->lineup[0] ? master->lineup[0]->lineup_id : 0;
      const bool buyable = SetupSingle(modal, lineupId);
      SetActive(modal->singleLayoutObj, true);
      if (master->IsBuy() && buyable && modal->buttonOK) {
        // The action captures the component and reads saleData when pressed, not when armed.
        modal->buttonOK->Init(
            LocalizeManager::Get("SALE_MODAL_PERIOD_BUTTON_BUY"),
            {this, [this] { SceneManager::StartCoroutineByInstance(BuyProcess(saleData)); }}, true);
        SetActive(modal->buttonOK, true);
      }
      wireShop = master->IsShop();
    }
  }
  if (wireShop && modal->buttonShop) {
    modal->buttonShop->Init(
        LocalizeManager::Get("SALE_MODAL_PERIOD_BUTTON_BRIMMART"),
        {this, [this] { SceneManager::StartCoroutineByInstance(ShopProcess(saleData)); }}, true);
    SetActive(modal->buttonShop, true);
  }
  if (modal->buttonClose) {
    modal->buttonClose->Init(
        LocalizeManager::Get("SALE_MODAL_PERIOD_BUTTON_CLOSE"),
        {this, [this] { SceneManager::StartCoroutineByInstance(CloseProcess()); }}, true);
    SetActive(modal->buttonClose, true);
  }
  if (modal->eventTriggerBack)
    modal->eventTriggerBack->SetButtonListener(
        {this, [this] { SceneManager::StartCoroutineByInstance(CloseProcess()); }});
  // The back key ends in the same CloseProcess as the close button and a tap on the background.
  modal->closeAction = {this, &TimeLimitOffer::closeAction};
  BackButtonManager::SetBackAction(modal->closeAction);
  const bool closes = row && !row->close.empty();
  SetActive(modal->timeLimitObj, closes);
  // The countdown is started on the dialog, unlike the button steps, which go through SceneManager
  // because they have to go on while the dialog closes.
  if (closes) modal->StartCoroutine(UpdateSaleCloseTime(row->Close(), row->close));
  return true;
}

// Lists the goods, draws them and sets the price. False means only that the purchase limit is used
// up, which keeps the buy button hidden; missing data still returns true, and BuyProcess looks the
// lineup up again and closes the offer if it is not there.
bool TimeLimitOffer::SetupSingle(const Ref<Modal::ModalSale>& modal, int lineupId) {
  // The list must be emptied before goods are added, or those of an earlier setup would be drawn
  // again.
  modal->InitItemDatas();
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  if (!master) return true;
  const auto lineup = CachedShopLineup(lineupId);
  if (master->card_id > 0) modal->AddCard(master->card_id, master->card_type);
  if (lineup) {
    for (const auto& reward : lineup->reward_item) {
      if (!reward) continue;
      const auto item = Data::ItemDataManager::Get(reward->item_id);
      if (!item || !item->MasterData()) continue;
      // Fragments are listed apart from other items because their icon is built from another kind
      // of entry.
      if (item->MasterData()->item_type == ToInt(Network::ItemType::CardFragment)) {
        modal->AddFragment(reward->item_id, reward->count);
      } else {
        modal->AddItem(reward->item_id, reward->count, lineupId);
      }
    }
  }
  for (const auto& reward : master->reward_collection) {
    const auto collection =
        reward ? ResponseCache::GetMasterCollection(reward->collection_id) : nullptr;
    if (!collection) continue;
    if (collection->collection_type == ToInt(CollectionType::Costume)) {
      modal->AddCostume(reward->collection_id);
    } else {
      modal->AddCollection(reward->collection_id);
    }
  }
  // Has to follow all the additions, as it draws what is listed by then.
  modal->CreateIcons();
  if (!lineup) {
    SetActive(modal->objSaleMark, false);
    return true;
  }
  SetOfferPrice(modal, lineupId);
  SetActive(modal->objSaleMark, lineup->IsOff());
  SetActive(modal->objLimitNumTimes, false);
  if (!master->IsLimitCountProduct()) return true;
  // With a limit of 3 and 1 bought, 2 are left and shown; with 3 bought, 0 are left and the lineup
  // is not buyable.
  const int left = master->limit_count - lineup->buy_count;
  if (left < 1) return false;
  UIBase::SetText(modal->textLimitNumTimes,
                  Format(LocalizeManager::Get("SALE_MODAL_LIMIT_NUMTIMES"), left));
  SetActive(modal->objLimitNumTimes, true);
  return true;
}

// From two days on, whole days are told, rounded down: 2 days 23 hours gives 2. Below that the
// hours are a total, so 1 day 5 hours 10 minutes gives 29 hours and 10 minutes.
std::string TimeLimitOffer::TimeLeftText(TimeSpan remaining) {
  const int days = static_cast<int>(std::floor(remaining.TotalDays()));
  if (days >= kCountDownDays)
    return LocalizeManager::FormatPlural("SALE_MODAL_PERIOD_LIMITTIME", days);
  return Format(LocalizeManager::Get("SALE_MODAL_PERIOD_LIMITTIME_OVER"),
                static_cast<int>(std::floor(remaining.TotalHours())), remaining.Minutes(),
                remaining.Seconds());
}

Step TimeLimitOffer::UpdateSaleCloseTime(DateTime close, std::string closeString) {
  // An empty closing time, or one at either end of the date range, counts as no limit: the text is
  // hidden and no countdown runs.
  if (closeString.empty() || close <= DateTime::MinValue() || close >= DateTime::MaxValue()) {
    if (modalSale) SetActive(modalSale->textTimeLimit, false);
    co_return;
  }
  int64_t lastShown = 0;
  while (App::GameTimer::Now() < close) {
    if (modalSale) {
      const TimeSpan remaining = close - App::GameTimer::Now();
      const auto whole = static_cast<int64_t>(remaining.TotalSeconds());
      // The loop runs every frame, but the text is rewritten only when the whole second changes.
      if (whole != lastShown) {
        UIBase::SetText(modalSale->textTimeLimit, TimeLeftText(remaining));
        lastShown = whole;
      }
    }
    co_await NextFrame();
  }
  OnClosedTime();
}

// Running out of time only sets the text to zeros. The dialog stays open, and BuyProcess compares
// the closing time itself.
void TimeLimitOffer::OnClosedTime() {
  if (modalSale)
    UIBase::SetText(modalSale->textTimeLimit,
                    Format(LocalizeManager::Get("SALE_MODAL_PERIOD_LIMITTIME_OVER"), 0, 0, 0));
}

void TimeLimitOffer::closeAction() { SceneManager::StartCoroutineByInstance(CloseProcess()); }

Step TimeLimitOffer::CloseProcess() { co_await Finish(); }

// The sale is held by value, so it stays alive through the waits even if saleData is replaced.
// Missing data or an expired sale closes the offer; a shortage or a refused check keeps it.
Step TimeLimitOffer::BuyProcess(Shared<SaleData> sale) {
  isFailed = false;
  const auto& row = sale ? sale->Data : nullptr;
  const auto master = sale ? sale->MasterData() : nullptr;
  if (!row || !master || master->lineup.empty() || !master->lineup[0]) {
    co_await Finish();
    co_return;
  }
  // Checked at the press, because the dialog may have been open since before the sale closed.
  if (!row->close.empty() && App::GameTimer::Now() >= row->Close()) {
    const Ref<TAVRO::Modal::ModalCommon> dialog = TAVRO::Modal::ModalManager::Open1Button(
        TAVRO::Modal::Size::S, "", LocalizeManager::Get("SALE_MODAL_DISABLE_MESSAGE"),
        LocalizeManager::Get("SALE_MODAL_DISABLE_BUTTON_OK"), nullptr);
    // An empty listener makes a tap on the background do nothing, so the message has to be left by
    // its button.
    if (dialog) dialog->SetBgButtonListener({kNoOwner, [] {}});
    // The reference turns false once the dialog is gone, which ends the wait.
    co_await While([dialog] { return static_cast<bool>(dialog); });
    co_await Finish();
    co_return;
  }
  const int lineupId = master->lineup[0]->lineup_id;
  const auto lineupMaster = ResponseCache::Tables().GetLineupMaster(lineupId);
  const auto lineup = CachedShopLineup(lineupId);
  if (!lineupMaster || !lineup) {
    co_await Finish();
    co_return;
  }
  // The offer is not finished here: the shortage flow runs on its own and arms the buttons again
  // at its end.
  if (!master->IsEnablePurchaseSale()) {
    OfferShortage(lineupId);
    co_return;
  }
  const bool isProduct = lineup->IsProduct();
  if (isProduct && !co_await PassStoreChecks(lineup, modalSale)) {
    OnPurchase_Failed();
    co_return;
  }
  // A store purchase sounds its success here; a trade plays its own sounds.
  co_await Purchase(lineup, lineupMaster, {this, [this, lineupId, isProduct](bool ok) {
                                             // A failure keeps the offer for another try. A
                                             // success marks it and starts closing the dialog, and
                                             // the end of the purchase flow then clears
                                             // isExecuting.
                                             if (!ok) return OnPurchase_Failed();
                                             if (isProduct) SePlayer::PlaySE(SeId::DecideBuy);
                                             OnPurchase_Success(lineupId);
                                           }});
}

Step TimeLimitOffer::ShopProcess(Shared<SaleData> sale) {
  const auto master = sale ? sale->MasterData() : nullptr;
  if (master) {
    SceneShop::SceneShop::PlayShopScene(master->lineup_id);
  } else {
    SceneShop::SceneShop::PlayShopScene(Network::ShopType::Special, false);
  }
  // Started without being awaited, so onShop does not wait for the dialog's way out.
  SceneManager::StartCoroutineByInstance(Finish());
  if (onShop) onShop();
  co_return;
}

void TimeLimitOffer::OnPurchase_Success(int /*lineupId*/) { MarkSucceeded(); }

// Called after a failure, a shortage or the end of a purchase flow. By then a success may already
// have let the dialog go, hence the check.
void TimeLimitOffer::ResetButtonEvents() {
  if (!modalSale) return;
  if (modalSale->buttonOK)
    modalSale->buttonOK->Init(
        LocalizeManager::Get("SALE_MODAL_PERIOD_BUTTON_BUY"),
        {this, [this] { SceneManager::StartCoroutineByInstance(BuyProcess(saleData)); }}, true);
  if (modalSale->buttonShop)
    modalSale->buttonShop->Init(
        LocalizeManager::Get("SALE_MODAL_PERIOD_BUTTON_BRIMMART"),
        {this, [this] { SceneManager::StartCoroutineByInstance(ShopProcess(saleData)); }}, true);
}

}  // namespace TAVRO::Sale

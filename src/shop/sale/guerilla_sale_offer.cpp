/*
 * Shows guerrilla offers in turn and takes each to a purchase or a refusal. The controller's
 * Execute holds back notice toasts for the whole run and waits on the offer's own Execute for each
 * row, which fills the dialog through Setup and then waits for isExecuting to fall. The OK button
 * leads to BuyProcess, the close button and the back button to CancelProcess. Setup and BuyProcess
 * both take the first lineup of the sale's master row, so what is shown is what is bought.
 */
#include "shop/sale/guerilla_sale_offer.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "home/entry.h"
#include "net/api/shop.h"
#include "platform/analytics/event_manager.h"
#include "shop/sale/item_sale_s.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/items/item_costumes_ui.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Sale {
namespace {

using Localize::LocalizeManager;
using Network::ResponseCache;
using Network::SaleType;
using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
using GuerillaOffer = GuerillaSaleController::Offer;

}  // namespace

COMPONENT(GuerillaSaleController::Offer)

bool GuerillaSaleController::IsExecuting() {
  return GuerillaOffer::IsExistInstance() && GuerillaOffer::Instance()->isExecuting;
}

Step GuerillaSaleController::Execute(
    Array<Shared<Network::Response::GuerillaSale::List>> listGuerillaSales) {
  // Leaves before the toast and launcher states are saved, so an empty list changes nothing.
  if (listGuerillaSales.empty()) co_return;
  const Ref<GuerillaOffer> offer = GuerillaOffer::Instance();
  // Both states are read before the toasts go off, as the lines after the loop put back what was
  // found here.
  offer->isLauncherEnabled = Home::IsLauncherEnabled();
  offer->isNoticeWidToastEnabled = NoticeWidManager::EnableNoticeToast();
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  for (const auto& row : listGuerillaSales) {
    // The offer can be destroyed while an earlier row waits, so it is tested again after every
    // wait.
    if (!offer) co_return;
    co_await offer->Execute(MakeShared<GuerillaOffer::SaleData>(row));
  }
  if (!offer) co_return;
  Home::SetLauncherEnable(std::exchange(offer->isLauncherEnabled, false));
  NoticeWidManager::SetEnableNoticeToastImmediate(
      std::exchange(offer->isNoticeWidToastEnabled, false), false);
}

Step GuerillaSaleController::Execute(std::vector<int> saleIds) {
  Array<Shared<Network::Response::GuerillaSale::List>> list;
  // The row carries nothing but the id; the rest is looked up later through SaleData.
  for (const int id : saleIds) list.Add(MakeShared<Network::Response::GuerillaSale::List>({id}));
  co_await Execute(std::move(list));
}

Step GuerillaOffer::Execute(Shared<SaleData> guerillaData) {
  if (!BeginOffer()) co_return;
  Setup(modalSale, guerillaData);
  // The buttons run their own coroutines. This one holds the caller until the offer has ended, so
  // the next row cannot open over it.
  co_await While([this] { return isExecuting; });
}

void GuerillaOffer::Setup(const Ref<Modal::ModalSale>& modal,
                          const Shared<SaleData>& guerillaData) {
  // Stored for the OK button: its handler reads this member when tapped, not the argument given
  // here.
  guerillaSaleData = guerillaData;
  SetActive(modal->timeLimitObj, false);
  SetActive(modal->objLimitNumTimes, false);
  SetActive(modal->buttonShop, false);
  SetActive(modal->buttonWeb, false);
  const auto master = guerillaData ? guerillaData->MasterData() : nullptr;
  if (master) modal->LoadGuerillaBannerTexture(SaleType{master->sale_type});
  UIBase::SetText(modal->textMessage, LocalizeManager::Get("SALE_MODAL_GUERILLA_WARNING"));
  SetActive(modal->textMessage, true);
  if (master && !master->lineup.empty() && master->lineup[0]) {
    const int lineupId = master->lineup[0]->lineup_id;
    // SetupIcons reads the lineup's master row without testing it, so this check has to stay ahead
    // of the call.
    if (ResponseCache::Tables().GetLineupMaster(lineupId)) {
      SetupIcons(modal, SaleType{master->sale_type}, lineupId);
      SetupPrice(modal, lineupId);
    }
    SetActive(modal->singleLayoutObj, true);
  }
  // Works on the modalSale member, not on modal, so Setup has to be given that same dialog, as
  // Execute does.
  ResetButtonEvents();
  SetActive(modal->buttonOK, true);
  if (modal->buttonClose) {
    modal->buttonClose->Init(LocalizeManager::Get("SALE_MODAL_GUERILLA_CANCEL_BTN"),
                             {this,
                              [this] {
                                // Taken off before the question opens, so the back button cannot
                                // start a second CancelProcess beside this one. Choosing to keep
                                // the offer registers it again.
                                if (modalSale)
                                  BackButtonManager::DelBackAction(modalSale->closeAction);
                                SceneManager::StartCoroutineByInstance(CancelProcess());
                                SePlayer::PlaySE(SeId::Select);
                              }},
                             false);
    SetActive(modal->buttonClose, true);
  }
  modal->closeAction = {this, &GuerillaOffer::closeAction};
  BackButtonManager::SetBackAction(modal->closeAction);
  SetActive(modal->eventTriggerBack, false);
}

// Every icon counts the sale's kind and no goods, so that a level-up takes its own row.
void GuerillaOffer::SetupIcons(const Ref<Modal::ModalSale>& modal, SaleType saleType,
                               int lineupId) {
  const auto master = ResponseCache::Tables().GetLineupMaster(lineupId);
  const auto lineup = CachedShopLineup(lineupId);
  // Three sources share one icon limit in a fixed order: the card, then the reward items, then the
  // collections. With the limit at five, a card and six known items give the card and four items,
  // and no collection.
  const auto fits = [&modal] { return modal->IconCount() < Modal::ModalSale::kMostIcons; };
  if (master->card_id > 0 && fits()) {
    if (const auto icon = modal->CreateItemSaleS(saleType, 0)) {
      icon->InitByCard(master->card_id, master->card_type);
      icon->gameObject()->SetActive(true);
    }
  }
  if (lineup) {
    for (const auto& reward : lineup->reward_item) {
      if (!reward || !fits()) continue;
      const auto item = Data::ItemDataManager::Get(reward->item_id);
      if (!item || !item->MasterData()) continue;
      if (item->MasterData()->item_type == ToInt(Network::ItemType::CardFragment)) {
        const Ref<GameObject> icon = modal->CreateCardPartsS(saleType, 0);
        if (const auto parts =
                icon ? icon->GetComponentInChildren<Common::Card::CardPartsSUI>(true) : nullptr)
          parts->Init(reward->item_id, nullptr, nullptr, nullptr, reward->count, -1, -1, false,
                      false, "", false, true);
        SetActive(icon, true);
      } else if (const auto icon = modal->CreateItemSaleS(saleType, 0)) {
        icon->InitByItem(reward->item_id, reward->count, lineupId);
        icon->gameObject()->SetActive(true);
      }
    }
  }
  for (const auto& reward : master->reward_collection) {
    if (!reward || !fits()) continue;
    const Ref<GameObject> icon = modal->CreateItemCostume(saleType, 0);
    if (const auto costume =
            icon ? icon->GetComponentInChildren<Common::Item::ItemCostumesUI>(true) : nullptr)
      costume->Init(reward->collection_id);
    SetActive(icon, true);
  }
}

void GuerillaOffer::SetupPrice(const Ref<Modal::ModalSale>& modal, int lineupId) {
  const auto lineup = CachedShopLineup(lineupId);
  SetOfferPrice(modal, lineupId);
  SetActive(modal->objSaleMark, lineup && lineup->IsOff());
}

void GuerillaOffer::closeAction() {
  SceneManager::StartCoroutineByInstance(CancelProcess());
  SePlayer::PlaySE(SeId::Select);
}

Step GuerillaOffer::CancelProcess() {
  // 0 means no answer yet, and the wait below ends on any other value. The Cancel button of this
  // question keeps the offer, its OK button gives it up.
  const auto answer = MakeShared<int>(0);
  constexpr int kKeep = 1, kDecline = 2;
  TAVRO::Modal::ModalManager::Open2Button(
      TAVRO::Modal::Size::S, "", LocalizeManager::Get("SALE_MODAL_GUERILLA_CONFIRM_MESSAGE"),
      LocalizeManager::Get("SALE_MODAL_GUERILLA_CONFIRM_BUTTON_CANCEL"),
      {this, [answer] { *answer = kKeep; }},
      LocalizeManager::Get("SALE_MODAL_GUERILLA_CONFIRM_BUTTON_OK"),
      {this, [answer] { *answer = kDecline; }});
  co_await Until([answer] { return *answer != 0; });
  if (*answer == kKeep) {
    if (modalSale) BackButtonManager::SetBackAction(modalSale->closeAction);
    co_return;
  }
  co_await Finish();
}

Step GuerillaOffer::BuyProcess(Shared<SaleData> guerillaData) {
  isFailed = false;
  const auto master = guerillaData ? guerillaData->MasterData() : nullptr;
  // Without a master row, a lineup or its cached shop data there is nothing to buy, so the offer
  // is finished here; Execute would otherwise go on waiting.
  if (!master || master->lineup.empty() || !master->lineup[0]) {
    co_await Finish();
    co_return;
  }
  const int lineupId = master->lineup[0]->lineup_id;
  const auto lineup = CachedShopLineup(lineupId);
  const auto lineupMaster = lineup ? ResponseCache::Tables().GetLineupMaster(lineupId) : nullptr;
  if (!lineupMaster) {
    co_await Finish();
    co_return;
  }
  // A sale that cannot be bought now goes to OfferShortage and returns without calling Finish
  // here.
  if (!master->IsEnablePurchaseSale()) {
    OfferShortage(lineupId);
    co_return;
  }
  // Store products have to pass the store checks first; other lineups go straight to Purchase.
  if (lineup->IsProduct()) {
    if (!co_await PassStoreChecks(lineup, modalSale)) {
      OnPurchase_Failed();
      co_return;
    }
    SePlayer::PlaySE(SeId::DecideBuy);
  }
  co_await Purchase(lineup, lineupMaster, {this, [this, lineupId](bool ok) {
                                             ok ? OnPurchase_Success(lineupId)
                                                : OnPurchase_Failed();
                                           }});
}

void GuerillaOffer::OnPurchase_Success(int lineupId) {
  // The event needs the lineup's event_id and is skipped when the cache does not hold the lineup;
  // the success is marked either way.
  if (const auto lineup = CachedShopLineup(lineupId))
    Util::Ad::Event::Manager::Event_GuerrillaSale(lineup->event_id);
  MarkSucceeded();
}

void GuerillaOffer::ResetButtonEvents() {
  if (!modalSale || !modalSale->buttonOK) return;
  modalSale->buttonOK->Init(
      LocalizeManager::Get("SALE_MODAL_GUERILLA_OK_BTN"),
      {this, [this] { SceneManager::StartCoroutineByInstance(BuyProcess(guerillaSaleData)); }},
      true);
}

}  // namespace TAVRO::Sale

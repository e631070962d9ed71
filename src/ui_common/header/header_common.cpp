/*
 * Connects a screen's header to its counters and refills. Awake hides the counters, Start arms
 * their plus buttons and fills in the numbers, and the screen then shows the counters it needs by
 * CurrencyType. A press on the AP or soft-currency button starts a supply coroutine and reports
 * its end through a callback, while the paid one opens the shop. A separate small button announces
 * presses for the bond list and shows its open or closed arrow.
 */
#include "ui_common/header/header_common.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"

namespace TAVRO::Common::Header {
namespace {

using OrbisUtil::Scene::SceneManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(HeaderCommon)
COMPONENT(BondsListButton)

void HeaderCommon::Awake() {
  SetActive(buttonHome, true);
  SetActive(billingCurrency, false);
  SetActive(virtualCurrency, false);
  SetActive(ap, false);
}

void HeaderCommon::Start() {
  // The two refills are armed for one press, so a second press can't start another while one runs.
  // The paid button opens a scene and stays armed.
  if (ap) ap->SetBuyListener({this, &HeaderCommon::OnClick_Ap}, true);
  if (virtualCurrency)
    virtualCurrency->SetBuyListener({this, &HeaderCommon::OnClick_Virtual}, true);
  if (billingCurrency)
    billingCurrency->SetBuyListener({this, &HeaderCommon::OnClick_Billing}, false);
  UpdateHeaderInfo();
}

void HeaderCommon::OnDestroy() {
  UIBase::OnDestroy();
  // A refill may end after this header is gone, so the screen's callbacks are released here.
  OnApSupplyFinished = nullptr;
  OnVirtualSupplyFinished = nullptr;
}

void HeaderCommon::SetHomeButton(Action<> action, bool bOneShot) {
  SetButtonListener(buttonHome,
                    {this,
                     [action] {
                       SePlayer::PlaySE(SeId::Select);
                       action();
                     }},
                    bOneShot);
}

Ref<CurrencyBase> HeaderCommon::GetCurrency(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Billing:
      return billingCurrency.get();
    case CurrencyType::Virtual:
      return virtualCurrency.get();
    case CurrencyType::AP:
      return ap.get();
    default:
      return nullptr;
  }
}

void HeaderCommon::SetCurrencyVisible(CurrencyType type, bool flag) {
  SetActive(GetCurrency(type), flag);
}

void HeaderCommon::SetCurrencyButtonVisible(CurrencyType type, bool flag) {
  // A type without a counter gives null and is passed over.
  if (const Ref<CurrencyBase> counter = GetCurrency(type)) counter->SetButtonVisible(flag);
}

void HeaderCommon::SetCurrencyButtonEnable(CurrencyType type, bool flag) {
  if (const Ref<CurrencyBase> counter = GetCurrency(type)) counter->SetButtonEnable(flag);
}

void HeaderCommon::UpdateHeaderInfo() {
  for (const CurrencyType type : {CurrencyType::AP, CurrencyType::Virtual, CurrencyType::Billing}) {
    // Billing and Virtual get only their label written here. Their last seen total stays, so
    // Update still animates a change it hasn't taken yet.
    if (const Ref<CurrencyBase> counter = GetCurrency(type)) counter->SetHaveNum(counter->Total());
  }
}

// The refills run on the persistent host, so that they outlive the screen; their end re-arms the
// one-shot plus button, if the counter is still there.
void HeaderCommon::OnClick_Ap() {
  SceneManager::StartCoroutineByInstance(
      apSupplyController->Supply({this, [this] {
                                    // Armed before the screen hears of the end, so whatever
                                    // OnApSupplyFinished does to the button comes last.
                                    if (ap)
                                      ap->SetBuyListener({this, &HeaderCommon::OnClick_Ap}, true);
                                    OnApSupplyFinished();
                                  }}));
}

void HeaderCommon::OnClick_Virtual() {
  // The screen's hook runs before the refill starts.
  OnVirtualPlusButton();
  SceneManager::StartCoroutineByInstance(virtualSupplyController->Supply(
      {this,
       [this] {
         if (virtualCurrency)
           virtualCurrency->SetBuyListener({this, &HeaderCommon::OnClick_Virtual}, true);
         OnVirtualSupplyFinished();
       }},
      1, isEventTop));
}

void HeaderCommon::OnClick_Billing() {
  OnBillingPlusButton();
  Shop::SceneShop::PlayShopScene(Network::ShopType::NoctaCard, false);
}

void BondsListButton::Awake() {
  SetText(textBondsList, Localize::LocalizeManager::Get("CHAT_BONDS_LIST"));
  SetButtonListener(buttonBondsList, {this, [this] {
                                        SePlayer::PlaySE(SeId::Select);
                                        OnBondsList();
                                      }});
}

// Both arrows are switched together so that one shows at a time. Awake sets neither, so the owner
// picks the first state.
void BondsListButton::BondsListOn() {
  SetActive(goBondsArrowOn, true);
  SetActive(goBondsArrowOff, false);
}

void BondsListButton::BondsListOff() {
  SetActive(goBondsArrowOn, false);
  SetActive(goBondsArrowOff, true);
}

}  // namespace TAVRO::Common::Header

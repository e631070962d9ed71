/*
 * Sets up the header for one of two entries, from a story or from elsewhere, and passes its taps
 * on to the public actions. The listeners look an action up when the tap comes, so the owner may
 * assign it after Init, and an empty one makes the tap do nothing. UpdateHeaderInfo can be called
 * again by itself whenever the soft currency count has to be read anew.
 */
#include "shop/top/shop_header_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/items/item_data_manager.h"
#include "home/entry.h"
#include "phone_frame/entry.h"
#include "shop/entry.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::Shop {
namespace {

using Common::Header::CurrencyType;
using Localize::LocalizeManager;

}  // namespace

COMPONENT(ShopHeaderViewController)

void ShopHeaderViewController::Awake() {
  // Without the home, the shop draws the phone's frame itself.
  SetActive(canvasPhoneObj, !::OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew));
}

void ShopHeaderViewController::OnDestroy() {
  OnHome = nullptr;
  OnPrevApp = nullptr;
  OnBilling = nullptr;
}

std::string ShopHeaderViewController::BackLabel() {
  // The event entry wins over whatever scene came before.
  if (SceneShop::IsFromEvent) return LocalizeManager::Get("HOME_APP_EVENT");
  std::string name = SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneShop);
  // The previous scene is known here only by its localized name, so the home is recognised by
  // comparing texts. With an event id of 5, the home's name gives way to the anniversary's and
  // another app's name stays; with id 0 the home keeps its own.
  if (Home::AnniversaryEventId() != 0 && name == LocalizeManager::Get("COMMON_HOME"))
    return LocalizeManager::Get("HOME_APP_ANNIVERSARY");
  return name;
}

void ShopHeaderViewController::Init(bool bFromAdv) {
  if (title) {
    title->SetTitle(LocalizeManager::Get("HOME_APP_SHOP"));
    if (bFromAdv) {
      title->SetScreenBackMode({this,
                                [this] {
                                  // The local copy keeps the action alive while it runs, even if
                                  // it replaces or clears the member.
                                  if (const Action<> back = OnReturnAdv) back();
                                }},
                               true);
    } else {
      title->SetBackAppMode(BackLabel(),
                            {this,
                             [this] {
                               // Copied for the same reason: leaving the shop can destroy the
                               // header, and OnDestroy clears this member.
                               if (const Action<> back = OnPrevApp) back();
                             }},
                            true);
    }
  }
  if (headerCommon) {
    if (bFromAdv) {
      headerCommon->SetHomeVisible(false);
    } else {
      headerCommon->SetHomeButton({this,
                                   [this] {
                                     if (const Action<> home = OnHome) home();
                                   }},
                                  true);
    }
    headerCommon->SetCurrencyVisible(CurrencyType::AP, false);
    headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
    if (const auto billing = headerCommon->GetCurrency(CurrencyType::Billing))
      billing->SetBuyListener({this, &ShopHeaderViewController::OnClick_Billing}, false);
    // Fills in the soft currency, which the lines above leave out.
    UpdateHeaderInfo();
  }
  // Starts hidden; it is for the exchange tab to bring it up.
  SetChangeItem(false);
}

void ShopHeaderViewController::UpdateHeaderInfo() {
  if (!headerCommon) return;
  headerCommon->SetCurrencyVisible(CurrencyType::AP, false);
  headerCommon->SetCurrencyVisible(CurrencyType::Virtual, true);
  // The number is a total for the item type, not the count of a single item id.
  if (const auto coins = headerCommon->GetCurrency(CurrencyType::Virtual))
    coins->SetHaveNum(
        Data::ItemDataManager::TotalCountByItemType(ToInt(Network::ItemType::Virtual)));
}

void ShopHeaderViewController::SetChangeItem(bool active) { SetActive(changeItemCurrency, active); }

void ShopHeaderViewController::In() { PhoneFrame::SetFrameActive(true); }

void ShopHeaderViewController::Out() { PhoneFrame::SetFrameActive(false); }

void ShopHeaderViewController::OnClick_Billing() {
  if (OnBilling) OnBilling();
}

}  // namespace TAVRO::Shop

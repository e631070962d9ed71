/*
 * Arranges the login bonus scene's header and plays its in and out clips. The clip names are set
 * on waking, as HeaderIn and HeaderOut rely on them; without a clip player both end at once.
 */
#include "login_bonus/ui/login_bonus_header_view_controller.h"

#include "core/scene/scene_manager.h"
#include "ui_common/header/ap.h"
#include "ui_common/header/currency_base.h"
#include "ui_common/header/header_common.h"

namespace TAVRO::LoginBonus::UI {
namespace {

using Common::Header::AP;
using Common::Header::Billing;
using Common::Header::ChangeItem;
using Common::Header::CurrencyType;
using Common::Header::Virtual;

}  // namespace

COMPONENT(LoginBonusHeaderViewController)

void LoginBonusHeaderViewController::Awake() {
  if (animInOut) animInOut->SetAnimationName("Header_In", "Header_Out");
}

void LoginBonusHeaderViewController::Start() {
  if (headerCommon) {
    headerCommon->SetHomeVisible(false);
    for (const CurrencyType kind :
         {CurrencyType::Billing, CurrencyType::Virtual, CurrencyType::AP}) {
      headerCommon->SetCurrencyVisible(kind, true);
      headerCommon->SetCurrencyButtonVisible(kind, false);
    }
  }
  SetActive(titleObj, false);
  // This canvas shows only while the home scene is not loaded.
  SetActive(canvasPhoneObj, !OrbisUtil::Scene::SceneManager::IsLoaded(SceneId::SceneHomeNew));
}

Step LoginBonusHeaderViewController::HeaderIn() {
  if (animInOut) co_await animInOut->In();
}

Step LoginBonusHeaderViewController::HeaderOut() {
  if (animInOut) co_await animInOut->Out();
}

// The setting is made on the counter classes and not on this header's own counters, so it reaches
// beyond this one header.
void LoginBonusHeaderViewController::SetAutoUpdate(bool isAutoUpdate) {
  AP::SetIsAutoUpdate(isAutoUpdate);
  Billing::SetIsAutoUpdate(isAutoUpdate);
  Virtual::SetIsAutoUpdate(isAutoUpdate);
  ChangeItem::SetIsAutoUpdate(isAutoUpdate);
}

}  // namespace TAVRO::LoginBonus::UI

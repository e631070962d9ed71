/*
 * Hides the tap blocker on Awake and, in Initialize, fills whichever of the two header parts is
 * present.
 */
#include "jobs/ui/header_view_manager.h"

#include "core/app/app_scene_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::SceneJOBS::UI {

using Common::Header::CurrencyType;

COMPONENT(HeaderViewManager)

void HeaderViewManager::Awake() {
  UIBase::Awake();
  IsEnableTapBlocker(false);
}

void HeaderViewManager::Initialize() {
  if (headerCommon) {
    for (const auto type : {CurrencyType::AP, CurrencyType::Billing, CurrencyType::Virtual})
      headerCommon->SetCurrencyVisible(type, true);
    headerCommon->UpdateHeaderInfo();
    // The lambda reads OnPressHomeButton when the button is pressed, so an action the scene sets
    // or replaces after Initialize still applies.
    headerCommon->SetHomeButton({this, [this] { OnPressHomeButton(); }}, true);
  }
  if (titleBase) {
    titleBase->SetBackAppMode(
        SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneJOBS),
        {this, [this] { OnPressBackAppButton(); }}, true);
  }
}

}  // namespace TAVRO::SceneJOBS::UI

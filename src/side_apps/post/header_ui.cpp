/*
 * Fills the post box header through two optional widgets, the title bar and the common header, and
 * keeps the shared instance pointer in step with the component's life.
 */
#include "side_apps/post/header_ui.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::ScenePost::UI {
namespace {

using Common::Header::CurrencyType;

}  // namespace

COMPONENT(HeaderUI)

void HeaderUI::Awake() {
  // A second header leaves the first one registered.
  if (!instance) instance = this;
}

void HeaderUI::OnDestroy() {
  // Only the registered header clears the pointer, so destroying another one doesn't unregister
  // it.
  if (instance.get() == this) instance = nullptr;
}

void HeaderUI::Initialize(Action<> on_press_prev_scene, Action<> on_press_go_home) {
  if (titleBase) {
    titleBase->SetTitle(Localize::LocalizeManager::Get("HOME_APP_POST"));
    // The callback is moved into the title bar, and is dropped unused when there is none.
    titleBase->SetBackAppMode(
        SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::ScenePost),
        std::move(on_press_prev_scene), true);
  }
  if (headerCommon) {
    for (const auto type : {CurrencyType::AP, CurrencyType::Billing, CurrencyType::Virtual})
      headerCommon->SetCurrencyVisible(type, true);
    headerCommon->UpdateHeaderInfo();
    headerCommon->SetHomeButton(std::move(on_press_go_home), true);
  }
}

void HeaderUI::UpdateView() {
  if (headerCommon) headerCommon->UpdateHeaderInfo();
}

}  // namespace TAVRO::ScenePost::UI

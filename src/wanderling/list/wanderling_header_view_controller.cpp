/*
 * Wires the header's buttons to the OnHome and OnPrevApp actions and sets the title, the counters
 * and the phone's render type. The buttons look the actions up at each tap, so the owner may
 * assign them before or after the wiring. The header, title and phone references are optional, and
 * their part is skipped when they are absent.
 */
#include "wanderling/list/wanderling_header_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::SceneWanderling {
namespace {

using Common::Header::CurrencyType;
using PhoneUI = SceneHome::UI::PhoneUIManager;

}  // namespace

COMPONENT(::TAVRO::SceneWanderling::WanderlingHeaderViewController)

void WanderlingHeaderViewController::Awake() {
  UIBase::Awake();
  if (headerCommon) {
    headerCommon->SetHomeButton({this,
                                 [this] {
                                   // Held in a local while it runs, so replacing OnHome from
                                   // inside the call does no harm; an unset action makes the tap
                                   // do nothing.
                                   if (const Action<> home = OnHome) home();
                                 }},
                                false);
  }
}

void WanderlingHeaderViewController::SetTop() {
  if (title) {
    title->SetTitle(Localize::LocalizeManager::Get("HOME_APP_WANDERLING"));
    title->SetBackAppMode(
        SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneWanderling),
        {this,
         [this] {
           if (const Action<> back = OnPrevApp) back();
         }},
        false);
    title->SetNozoki(false);
  }
  if (headerCommon) {
    headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
    headerCommon->SetCurrencyVisible(CurrencyType::AP, true);
  }
}

void WanderlingHeaderViewController::SetPhone() {
  const Ref<PhoneUI> phone = phoneUi ? Ref<PhoneUI>(phoneUi) : PhoneUI::Instance();
  if (phone) phone->SetCurrentRenderType(PhoneUI::RenderType::TypeUI);
}

}  // namespace TAVRO::SceneWanderling

#include "card_story/header/header_view_controller.h"

#include "content/localize/localize_manager.h"
#include "core/app/app_scene_manager.h"
#include "phone_frame/phone_ui_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"

namespace TAVRO::SceneCardStory {
namespace {

using Common::Header::CurrencyType;
using Localize::LocalizeManager;
using PhoneUIManager = SceneHome::UI::PhoneUIManager;

constexpr const char* kTitleKey = "HOME_APP_PHONE";

}  // namespace

COMPONENT(::TAVRO::SceneCardStory::HeaderViewController)

void HeaderViewController::Awake() {
  UIBase::Awake();
  headerCommon->SetHomeButton({this,
                               [this] {
                                 if (OnHome) OnHome();
                               }},
                              true);
}

void HeaderViewController::SetPhone() {
  if (const Ref<PhoneUIManager> frame = PhoneUIManager::Instance())
    frame->SetCurrentRenderType(PhoneUIManager::RenderType::TypeUI);
}

void HeaderViewController::SetTop() {
  title->SetTitle(LocalizeManager::Get(kTitleKey));
  title->SetBackAppMode(
      SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneCardStory),
      {this,
       [this] {
         if (OnPrevApp) OnPrevApp();
       }},
      true);
  title->SetNozoki(false);
  // The lesson's top leaves these buttons off. When the lesson's next part cannot start, the
  // player is given this top back, and without them he would have no way off the screen.
  SetButtonInteractable(title->ButtonBackApp(), true);
  SetButtonInteractable(headerCommon->ButtonHome(), true);
  headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
  headerCommon->SetCurrencyButtonEnable(CurrencyType::Billing, true);
}

void HeaderViewController::SetTopTutorial() {
  title->SetTitle(LocalizeManager::Get(kTitleKey));
  title->SetBackAppMode(
      SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneCardStory), nullptr,
      true);
  SetButtonInteractable(title->ButtonBackApp(), false);
  title->SetNozoki(false);
  headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
  headerCommon->SetCurrencyButtonEnable(CurrencyType::Billing, false);
  SetButtonInteractable(headerCommon->ButtonHome(), false);
}

void HeaderViewController::SetDetail(Action<> onBack) {
  // The app reopens on a card's detail after its story without passing the list, which would
  // otherwise leave the title bar empty.
  title->SetTitle(LocalizeManager::Get(kTitleKey));
  title->SetScreenBackMode(std::move(onBack), true);
  headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
}

}  // namespace TAVRO::SceneCardStory

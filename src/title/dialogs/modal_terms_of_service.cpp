#include "title/dialogs/modal_terms_of_service.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"
#include "data/service/server_setting_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Localize::LocalizeManager;
using Network::ServerSettingType;

constexpr float kLeaveFadeSeconds = 0.5f;
// The open-test edition's title, entered by name.
constexpr std::string_view kOpenTestTitle = "SceneTitle_QN";

}  // namespace

COMPONENT(ModalTermsOfService)

void ModalTermsOfService::Awake() {
  UIBase::Awake();
  if (canvas) CanvasExtension::SetCanvasCamera(canvas);
  SetText(textSentence, LocalizeManager::Get("TITLE_MODAL_TOS_TEXT"));
  SetEventTriggerOnClick(eventTrigger, {this, &ModalTermsOfService::OnCancel});
  if (buttonTermsOfService) {
    buttonTermsOfService->Init(
        LocalizeManager::Get("TITLE_MODAL_TOS_TOSBUTTON_TEXT"),
        {this, [this] { OpenDocument(ServerSettingType::TermsOfServiceURL); }});
  }
  if (buttonPrivacy) {
    buttonPrivacy->Init(LocalizeManager::Get("TITLE_MODAL_TOS_PRIVACYBUTTON_TEXT"),
                        {this, [this] { OpenDocument(ServerSettingType::PrivacyPolicyURL); }});
  }
  if (buttonNo) {
    buttonNo->Init(LocalizeManager::Get("TITLE_MODAL_TOS_NO"),
                   {this, &ModalTermsOfService::OnDisagree});
  }
  if (buttonOk) {
    buttonOk->Init(LocalizeManager::Get("TITLE_MODAL_TOS_YES"),
                   {this, [this] { bFinished = true; }}, true);
  }
}

void ModalTermsOfService::OnEnable() {
  BackButtonManager::SetBackAction({this, &ModalTermsOfService::OnBack});
}

void ModalTermsOfService::OnDisable() {
  BackButtonManager::DelBackAction({this, &ModalTermsOfService::OnBack});
}

StepOf<bool> ModalTermsOfService::Open() {
  IsCancel = false;
  if (anmInOut) co_await anmInOut->In();
  co_await Until([this] { return bFinished; });
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  const bool cancelled = IsCancel;
  Destroy(gameObject());
  co_return cancelled;
}

// The documents show in the game's own web view.
void ModalTermsOfService::OpenDocument(ServerSettingType document) {
  if (bFinished) return;
  const std::string url = Data::ServerSettingManager::GetUrl(document);
  if (!url.empty()) Modal::ModalManager::OpenWebView(url, true);
}

void ModalTermsOfService::OnCancel() {
  if (bFinished) return;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Cancel);
  bFinished = true;
  IsCancel = true;
}

void ModalTermsOfService::OnDisagree() {
  if (bFinished) return;
  OpenDisagree(false);
}

void ModalTermsOfService::OnBack() {
  if (bFinished) return;
  OpenDisagree(true);
}

// From the back key, backing out of the question returns to the terms and gives the back key back
// to them; from the decline button, the back key in the question declines.
void ModalTermsOfService::OpenDisagree(bool fromBackKey) {
  Action<> stay;
  if (fromBackKey) {
    stay = {this, [this] {
              BackButtonManager::SetBackAction({this, &ModalTermsOfService::OnBack});
            }};
  }
  const Ref<Modal::ModalCommon> question = Modal::ModalManager::Open2Button(
      Modal::Size::M, "", LocalizeManager::Get("TITLE_MODAL_DISAGREE_TEXT"),
      LocalizeManager::Get("TITLE_MODAL_DISAGREE_BUTTON"), {this, &ModalTermsOfService::Leave},
      LocalizeManager::Get("TITLE_MODAL_DISAGREE_CANCEL"), stay, true, true, nullptr, fromBackKey);
  // The leave label stays on one line, running past the button rather than breaking.
  if (const Ref<Text> leave = question ? question->ButtonLabel(false) : nullptr)
    leave->horizontalOverflow = HorizontalWrapMode::Overflow;
}

// The fade that outlives scenes: the main title holds no scene fade of its own, and one asked of
// it there would refuse and never run its end, leaving input off on a title that never leaves.
void ModalTermsOfService::Leave() {
  EventSystemInstance::SetEnabled(false);
  ::UI::Fade::Out(kLeaveFadeSeconds, {kNoOwner, [] {
                                        EventSystemInstance::SetEnabled(true);
                                        Scenes::Load(std::string(kOpenTestTitle));
                                      }});
}

}  // namespace TAVRO::SceneTitle

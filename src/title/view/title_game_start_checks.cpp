// What the title's tap checks before the game may begin: the app version, maintenance, a failed
// login, the terms of use and the first choice of language.
#include "content/localize/localize_manager.h"
#include "data/service/user_manager.h"
#include "engine/anim/animator.h"
#include "engine/step/time.h"
#include "net/api/user.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "title/dialogs/modal_language.h"
#include "title/dialogs/modal_terms_of_service.h"
#include "title/scene/scene_title.h"
#include "title/view/title_view_controller.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::SceneTitle {
namespace {

using Common::Loading::LoadingManager;
using Network::ConfigTypeId;
using Network::NetworkManager;
namespace Api = Network::Api;

/// The start button's press plays out before the title leaves, but never holds it longer.
constexpr float kStartPressSeconds = 1.0f;
constexpr std::string_view kStartRestState = "Normal 0";

/// Only a login that succeeded is kept.
bool HasLogin() { return Network::ResponseCache::Get<Api::UserLogin>() != nullptr; }

/// Frame times are summed, so a stalled frame counts for what it took.
Step WaitUntilAtRest(Ref<Animator> animator) {
  float waited = 0;
  while (animator && !animator->GetCurrentStateInfo(0).IsName(kStartRestState) &&
         waited <= kStartPressSeconds) {
    co_await NextFrame();
    waited += Time::deltaTime();
  }
}

}  // namespace

Step TitleViewController::GameStart() {
  if (scene && scene->IsLastAppUpdate()) {
    co_await NetworkManager::OpenAppUpdateModal();
    co_return;
  }
  // A login that hit maintenance, or that failed outright, is tried again before anything else:
  // without it the game would take the player for a new one.
  if (scene && (scene->IsLastMaintance() || !HasLogin())) {
    co_await RetryLogin();
    if (scene->IsLastMaintance()) {
      co_await NetworkManager::OpenMaintenanceModal();
      co_return;
    }
    if (!HasLogin()) co_return;
  }
  if (Data::UserManager::IsTermView()) {
    if (modalTermsOfServicePrefab) {
      const auto terms =
          Instantiate(modalTermsOfServicePrefab)->GetComponent<ModalTermsOfService>();
      if (const bool cancelled = co_await terms->Open(); cancelled) co_return;
    }
    if (modalLanguagePrefab && (Common::SettingValue::IsLanguage_ChineseTraditional ||
                                Common::SettingValue::IsLanguage_Korean)) {
      const auto language = Instantiate(modalLanguagePrefab)->GetComponent<ModalLanguage>();
      // The loading may already run in the language that was: its master data must come again.
      language->OnChanged = {this, [this] {
                               ResetText();
                               IsChangeLangage = true;
                             }};
      co_await language->Open(true, false);
      co_await While([&] { return static_cast<bool>(language); });
    }
    co_await AgreeToTerms();
  }
  LoadingManager::SetTouchBlock(true);
  if (buttonGameStart && buttonGameStart->Button()) {
    co_await WaitUntilAtRest(buttonGameStart->Button()->GetComponent<Animator>());
  }
  OnStart();
}

Step TitleViewController::RetryLogin() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await scene->ProcsForLogin();
  LoadingManager::SetSimpleLoading(false, false, true, false);
}

Step TitleViewController::AgreeToTerms() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto login = Network::ResponseCache::Get<Api::UserLogin>();
  const Shared<Network::Response::UserConfig> config = login ? login->user_config : nullptr;
  if (config && config->IsSent() && config->Get(ConfigTypeId::TermAgreeFlag) == 0) {
    const auto agree = New<Api::UserSetConfig>();
    agree->post_data.config = {{ToInt(ConfigTypeId::TermAgreeFlag), 1}};
    co_await agree->Send(false);
    config->Set(ConfigTypeId::TermAgreeFlag, 1);
  }
  co_await New<Api::UserViewTerm>()->Send(false);
}

}  // namespace TAVRO::SceneTitle

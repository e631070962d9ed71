/*
 * Runs the settings scene and can go straight to the change of icon or frame. OpenIconChange and
 * OpenFrameChange only leave a static flag and load the scene; Prepare later consumes the flag by
 * pushing the profile and waiting for its change view. Resume first closes the way-to-get dialogs
 * whose icon is now owned, then resumes the root, passing on through IsReleaseIcon that one was
 * gained. Coroutines that use members after a wait hold a Ref to the scene, because it may be
 * destroyed meanwhile.
 */
#include "options/root/scene_option.h"

#include "core/app/app_scene_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "home/entry.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "options/entry.h"
#include "options/user/user_profile_view_controller.h"
#include "ui_common/how_to_get/modal_how_to_get_reward.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneOption {

COMPONENT(SceneOption)

void SceneOption::Awake() {
  AppSceneBase::Awake();
  // Stays hidden until Prepare or Resume shows it.
  if (root) root->gameObject()->SetActive(false);
}

std::string SceneOption::BgmPath() const {
  return Data::DressupSetManager::GetBgmPathByHomeChara();
}

void SceneOption::OpenIconChange() {
  IsIconChange = true;
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneOption);
}

void SceneOption::OpenFrameChange() {
  IsFrameChange = true;
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneOption);
}

Step SceneOption::Prepare() {
  const Ref<SceneOption> self = this;
  if (!root) {
    Home::SetLauncherEnable(true);
    IsReleaseIcon = false;
    co_return;
  }
  root->gameObject()->SetActive(true);
  root->OnHome = {this, &SceneOption::SetReturnHome};
  root->OnPrevApp = {this, &SceneOption::SetReturnPrevApp};
  root->Prepare();
  if (IsIconChange) {
    co_await OpenChangeView();
    // The flag is static, so clearing it is valid even if the scene was destroyed during the wait;
    // only steps that use members need the self test.
    IsIconChange = false;
  }
  if (self && IsFrameChange) {
    co_await OpenChangeView();
    IsFrameChange = false;
  }
  if (!self) co_return;
  Home::SetLauncherEnable(true);
  IsReleaseIcon = false;
}

// Needs a root, which Prepare has checked. Polls once a frame after the push until the change
// dialog is open, and gives up if the scene or the root goes away.
Step SceneOption::OpenChangeView() {
  const Ref<SceneOption> self = this;
  const auto profile = root->PushView(Option::ViewKind::UserProfile, true)
                           .As<Option::User::UserProfileViewController>();
  if (!profile) co_return;
  profile->OpenIconChange(true, true);
  while (self && root && !root->IsModalIconChangeOpen()) co_await NextFrame();
}

Step SceneOption::InterrputBeforePrepare() {
  const Ref<SceneOption> self = this;
  co_await AppSceneBase::InterrputBeforePrepare();
  if (self && root) root->gameObject()->SetActive(false);
}

bool SceneOption::IsHaveCollection(int collectionId) {
  const auto reply = Network::ResponseCache::Get<Network::Api::UserGetIconList>();
  if (!reply || !reply->icon) return false;
  const auto row =
      reply->icon->list.Find([&](const auto& icon) { return icon && icon->id == collectionId; });
  return row && row->is_get != 0;
}

// The player may have gone from a way to get an icon to another app and got it there.
Step SceneOption::Resume() {
  const Ref<SceneOption> self = this;
  bool fetched = false;
  if (root && root->IsModalIconChangeOpen()) fetched = co_await CloseObtainedHowToGets();
  if (!self) co_return;
  co_await AppSceneBase::Resume();
  if (!self) co_return;
  if (root) {
    root->gameObject()->SetActive(true);
    // The second argument is false when CloseObtainedHowToGets has just asked for the icon list.
    co_await root->Resume(IsReleaseIcon, !fetched);
  }
  IsReleaseIcon = false;
}

StepOf<bool> SceneOption::CloseObtainedHowToGets() {
  bool fetched = false;
  // The list is copied: closing a dialog may change it.
  for (const Ref<GameObject>& dialog : std::vector(Modal::ModalManager::ObjectList())) {
    const auto howToGet = dialog ? dialog->GetComponent<Modal::ModalHowToGetReward>() : nullptr;
    if (!howToGet) continue;
    // Only the first way-to-get dialog sends the request: three open dialogs, two of them of this
    // type, cost one request and two ownership checks.
    if (!fetched) {
      fetched = true;
      co_await New<Network::Api::UserGetIconList>()->Send(Network::QueueType::Sync);
    }
    // The dialog may have gone during the request, so it is tested again.
    if (howToGet && IsHaveCollection(howToGet->CollectionId())) {
      IsReleaseIcon = true;
      Destroy(howToGet->gameObject());
    }
  }
  co_return fetched;
}

Step SceneOption::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  const Ref<SceneOption> self = this;
  co_await AppSceneBase::Restore(option);
  // Makes the Prepare below reopen the change view.
  IsIconChange = true;
  if (self) co_await Prepare();
}

}  // namespace TAVRO::SceneOption

#include "options/root/scene_option.h"

#include "core/app/app_scene_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "home/entry.h"
#include "options/entry.h"
#include "options/user/user_profile_view_controller.h"

namespace TAVRO::SceneOption {

COMPONENT(SceneOption)

void SceneOption::Awake() {
  AppSceneBase::Awake();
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

Step SceneOption::Resume() {
  const Ref<SceneOption> self = this;
  co_await AppSceneBase::Resume();
  if (self && root) root->gameObject()->SetActive(true);
  IsReleaseIcon = false;
}

Step SceneOption::Restore(Shared<SceneHome::RestoreSceneStateBase> option) {
  const Ref<SceneOption> self = this;
  co_await AppSceneBase::Restore(option);
  IsIconChange = true;
  if (self) co_await Prepare();
}

}  // namespace TAVRO::SceneOption

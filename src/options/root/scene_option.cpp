#include "options/root/scene_option.h"

#include "data/dressup/dressup_set_manager.h"
#include "home/entry.h"

namespace TAVRO::SceneOption {

COMPONENT(SceneOption)

void SceneOption::Awake() {
  AppSceneBase::Awake();
  if (root) root->gameObject()->SetActive(false);
}

std::string SceneOption::BgmPath() const {
  return Data::DressupSetManager::GetBgmPathByHomeChara();
}

Step SceneOption::Prepare() {
  if (root) {
    root->gameObject()->SetActive(true);
    root->OnHome = {this, &SceneOption::SetReturnHome};
    root->OnPrevApp = {this, &SceneOption::SetReturnPrevApp};
    root->Prepare();
  }
  Home::SetLauncherEnable(true);
  IsReleaseIcon = false;
  co_return;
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
  if (self) co_await Prepare();
}

}  // namespace TAVRO::SceneOption

#include "glintly/glintly_scene.h"

#include "core/screen/screen_manager.h"
#include "core/ui/ui_base.h"
#include "data/videos/flickreel_data_manager.h"
#include "glintly/glintly_manager.h"
#include "net/network_manager.h"

namespace TAVRO::Glintly {

COMPONENT(::TAVRO::Glintly::GlintlyScene)

void GlintlyScene::Awake() {
  AppSceneBase::Awake();
  UIBase::SetButtonListener(homeButton, {this, &GlintlyScene::OnGotoHome});
  UIBase::SetButtonListener(exitButton, {this, &GlintlyScene::OnExit});
}

// An app loaded alone, as the debug boot scene loads it, is prepared while its scene still wakes:
// the frame lets every component of the scene wake first.
Step GlintlyScene::Prepare() {
  co_await NextFrame();
  co_await GetList();
}

Step GlintlyScene::GetList() {
  using Network::Api::FlickreelGetList;
  if (!Data::FlickreelDataManager::Movie().empty()) co_return;
  if (Network::NetworkManager::ExistQueue<FlickreelGetList>()) {
    co_await While([] { return Network::NetworkManager::ExistQueue<FlickreelGetList>(); });
    co_return;
  }
  auto request = New<FlickreelGetList>();
  co_await request->Send(false);
}

Step GlintlyScene::Intro() {
  co_await AppSceneBase::Intro();
  ScreenManager::ChangeRotate(true, false);
  if (const Ref<GlintlyManager> manager = GlintlyManager::Instance()) manager->Init();
}

Step GlintlyScene::Release() {
  ScreenManager::ChangeRotate(false, false);
  co_await AppSceneBase::Release();
}

}  // namespace TAVRO::Glintly

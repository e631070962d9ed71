#include "glintly/glintly_scene.h"

#include "core/screen/screen_manager.h"
#include "core/ui/ui_base.h"
#include "data/videos/flickreel_data_manager.h"
#include "glintly/glintly_manager.h"
#include "home/entry.h"
#include "net/network_manager.h"
#include "phone_frame/phone_ui_manager.h"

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
  ShowLandscapeExtras(false);
  if (const Ref<GlintlyManager> manager = GlintlyManager::Instance()) manager->Init();
}

Step GlintlyScene::Release() {
  ScreenManager::ChangeRotate(false, false);
  ShowLandscapeExtras(true);
  co_await AppSceneBase::Release();
}

// The quick-launch bar and the phone frame's signal and battery are laid out for a landscape
// screen: upright, the indicators would sit on the header's exit button.
void GlintlyScene::ShowLandscapeExtras(bool shown) {
  Home::SetLauncherEnable(shown);
  if (const auto frame = SceneHome::UI::PhoneUIManager::Instance()) frame->SetIsActiveUI(shown);
}

}  // namespace TAVRO::Glintly

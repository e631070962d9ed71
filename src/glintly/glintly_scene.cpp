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

Step GlintlyScene::Prepare() { co_await GetList(); }

Step GlintlyScene::GetList() {
  using Network::Api::FlickreelGetList;
  if (Data::FlickreelDataManager::HasMovieTable()) co_return;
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
  RaisePhoneFrame();
  if (const Ref<GlintlyManager> manager = GlintlyManager::Instance()) manager->Init();
}

Step GlintlyScene::Release() {
  ScreenManager::ChangeRotate(false, false);
  LowerPhoneFrame();
  co_await AppSceneBase::Release();
}

Step GlintlyScene::Interrput() {
  LowerPhoneFrame();
  co_await AppSceneBase::Interrput();
}

Step GlintlyScene::Resume() {
  RaisePhoneFrame();
  co_await AppSceneBase::Resume();
}

// The windows and the header sort above one another, five orders a window, and so above the phone
// frame's canvas while it shares the home's layer: its signal and battery would sink under the
// header and the first window. On the dialogs' layer they are drawn after the whole app.
void GlintlyScene::RaisePhoneFrame() {
  const Ref<SceneHome::UI::PhoneUIManager> frame = SceneHome::UI::PhoneUIManager::Instance();
  if (!frame || m_frameRaisedFrom) return;
  m_frameRaisedFrom = frame->CurrentRenderType();
  frame->SetCurrentRenderType(PhoneRenderType::TypeModal);
}

void GlintlyScene::LowerPhoneFrame() {
  const Ref<SceneHome::UI::PhoneUIManager> frame = SceneHome::UI::PhoneUIManager::Instance();
  if (frame && m_frameRaisedFrom) frame->SetCurrentRenderType(*m_frameRaisedFrom);
  m_frameRaisedFrom.reset();
}

}  // namespace TAVRO::Glintly

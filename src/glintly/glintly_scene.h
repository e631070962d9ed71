#pragma once

#include <optional>

#include "core/app/app_scene_base.h"
#include "engine/ui/widgets/button.h"
#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::Glintly {

/// The short-video app, in portrait over the home. Its screen is run by the GlintlyManager.
class GlintlyScene : public SceneHome::AppSceneBase {
 public:
  // Its own name, not the chat app's, in the back captions and the history.
  std::string LocalizeLabel() const override { return "HOME_APP_FLICKREEL"; }
  SceneId SceneID() const override { return SceneId::SceneGlintly; }
  Step Prepare() override;
  Step Intro() override;
  Step Release() override;
  Step Interrput() override;
  Step Resume() override;

  /// The feed's list: ends at once when the store holds it, and waits for one already on its way.
  static Step GetList();

  void OnExit() { SetReturnPrevApp(); }
  void OnGotoHome() { SetReturnHome(); }

 protected:
  void Awake() override;

 private:
  using PhoneRenderType = SceneHome::UI::PhoneUIManager::RenderType;

  void RaisePhoneFrame();
  void LowerPhoneFrame();

  OptionalRef<Button> homeButton;
  OptionalRef<Button> exitButton;
  FIELDS(GlintlyScene, homeButton, exitButton)

  /// The phone frame's layer before the app raised it; empty while it is not raised.
  std::optional<PhoneRenderType> m_frameRaisedFrom;
};

}  // namespace TAVRO::Glintly

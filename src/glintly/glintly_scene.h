#pragma once

#include "core/app/app_scene_base.h"
#include "engine/ui/widgets/button.h"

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

  /// The feed's list: ends at once when the store holds it, and waits for one already on its way.
  static Step GetList();

  void OnExit() { SetReturnPrevApp(); }
  void OnGotoHome() { SetReturnHome(); }

 protected:
  void Awake() override;

 private:
  OptionalRef<Button> homeButton;
  OptionalRef<Button> exitButton;
  FIELDS(GlintlyScene, homeButton, exitButton)
};

}  // namespace TAVRO::Glintly

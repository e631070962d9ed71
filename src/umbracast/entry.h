#pragma once

#include "core/app/app_scene_base.h"
#include "engine/base/global.h"

namespace TAVRO::SceneUmbracast {

class UmbracastViewController;

/// The video app: a streamed catalogue of character movies, browsed by category and watched full
/// screen, with what the player has watched kept on the server. Its list screen does the work; the
/// scene fetches the list before the screen builds, runs the first visit's lesson, moves the phone
/// frame to the app's own header layer and brings the VIP dialog back after a visit to the shop.
class SceneUmbracast : public SceneHome::AppSceneBase {
 public:
  /// The movie that the list scrolls to when it is next built; 0 for none. The home's movie
  /// announcement and the notice widget set it before they open the app, and Prepare clears it.
  static int& InitMovieId() { return engine::Global<Start>().movieId; }

  std::string LocalizeLabel() const override { return "HOME_APP_UMBRACAST"; }
  SceneId SceneID() const override { return SceneId::SceneUmbracast; }
  std::string BgmPath() const override;
  Step Prepare() override;
  Step Intro() override;
  Step Release() override;
  Step Interrput() override;
  Step Resume() override;

  /// The VIP course's dialog; leaving it for the shop brings it back when the shop closes.
  void OpenModalVip();
  /// Draws the phone frame on the app's header layer, seen by the header's camera.
  void SetPhoneUI();

 private:
  struct Start {
    int movieId = 0;
  };

  static Step RequestMovieListIfNeeded();
  void RestorePhoneUI() const;

  OptionalRef<Camera> cameraHeader;
  OptionalRef<UmbracastViewController> umbracastVC;
  bool bOpenModalVip = false;
  int prevPhoneUIRenderType = -1;
  FIELDS(SceneUmbracast, cameraHeader, umbracastVC)
};

}  // namespace TAVRO::SceneUmbracast

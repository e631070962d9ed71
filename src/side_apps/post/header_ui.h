#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::ScenePost::UI {

/// The post box's header: the title bar back to the app that opened it, and the currency counters
/// with the home button. The first one created is reachable as `instance`, so that the card
/// presentation can hide it.
class HeaderUI : public UIBase {
 public:
  static inline Ref<HeaderUI> instance;

  void Initialize(Action<> on_press_prev_scene, Action<> on_press_go_home);
  void UpdateView();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> titleBase;
  FIELDS(HeaderUI, headerCommon, titleBase)
};

}  // namespace TAVRO::ScenePost::UI

#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::SceneJOBS::UI {

/// The jobs app's header: the currency counters with the home button, the back-to-app bar, and a
/// tap blocker over the screen while a result shows.
class HeaderViewManager : public UIBase {
 public:
  void Initialize();
  void IsEnableTapBlocker(bool enabled) { SetActive(tapBlocker, enabled); }
  Step PlayHeaderIn() { co_return; }
  Step PlayHeaderOut() { co_return; }
  Step PlayHeaderChange() { co_return; }

  /// Set by the scene.
  Action<> OnPressHomeButton;
  Action<> OnPressBackAppButton;

 protected:
  void Awake() override;

 private:
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> titleBase;
  OptionalRef<GameObject> tapBlocker;
  FIELDS(HeaderViewManager, headerCommon, titleBase, tapBlocker)
};

}  // namespace TAVRO::SceneJOBS::UI

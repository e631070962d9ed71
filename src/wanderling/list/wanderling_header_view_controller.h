#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header
namespace TAVRO::SceneHome::UI {
class PhoneUIManager;
}

namespace TAVRO::SceneWanderling {

/// The re-run app's header: the title with the way back to the previous app, the home button and
/// the paid currency and AP counters.
class WanderlingHeaderViewController : public UIBase {
 public:
  void SetTop();
  /// The phone frame draws over the app's screens.
  void SetPhone();

  Action<> OnHome;
  Action<> OnPrevApp;

 protected:
  void Awake() override;

 private:
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> title;
  OptionalRef<SceneHome::UI::PhoneUIManager> phoneUi;
  OptionalRef<GameObject> anmInOutUpperTab;
  OptionalRef<Transform> transBackScreen;
  FIELDS(WanderlingHeaderViewController, headerCommon, title, phoneUi, anmInOutUpperTab,
         transBackScreen)
};

}  // namespace TAVRO::SceneWanderling

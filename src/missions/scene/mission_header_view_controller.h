#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::SceneMission {

/// The mission app's header: the title bar with its way back to the previous app, the home button
/// and the currency counters.
class MissionHeaderViewController : public UIBase {
 public:
  void Init(Action<> goHome, Action<> returnAction);
  /// Back mode again, as the board comes back on top.
  void Reset();

  void OnHome() { goHome(); }
  void ReturnApp() { returnAction(); }

 private:
  void SetBackMode(std::string caption);

  OptionalRef<GameObject> anmInOutRoot;
  OptionalRef<GameObject> anmInOutUpperTab;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> title;
  FIELDS(MissionHeaderViewController, anmInOutRoot, anmInOutUpperTab, headerCommon, title)

  Action<> goHome;
  Action<> returnAction;
};

}  // namespace TAVRO::SceneMission

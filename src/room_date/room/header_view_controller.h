#pragma once

#include "core/scene/scene_id.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::RoomDate {

/// The room's header: the home button, the title bar with the way back to the app, and the
/// phone's frame for a room opened without the home around it.
class RoomDateHeaderViewController : public UIBase {
 public:
  void Init(Action<> goHome, Action<> returnAction, SceneId sceneId, std::string titleName);
  /// The title bar's text, set again when the room's characters change.
  void SetTitle(std::string titleName);
  /// What the title bar's back does: the sub-screen's back once when one is set, else the return.
  void Back();

  /// Run by the back, once, while a sub-screen of the room is open; empty for none.
  Action<> backAct;

 private:
  void ShowPhoneFrame();

  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> title;
  OptionalRef<GameObject> phone;
  Action<> returnAct;
  FIELDS(RoomDateHeaderViewController, headerCommon, title, phone)
};

}  // namespace TAVRO::RoomDate

#pragma once

#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The phone's icon: the calls not answered yet, and beside them a second badge of the friends'
/// AP gifts waiting, or else of the friend requests.
class PhoneMenuUI : public MenuIconBase {
 public:
  PhoneMenuUI() { loadSceneId = SceneId::ScenePhone; }
  Network::HomeIcon AppType() const override { return Network::HomeIcon::Phone; }
  /// The phone shows the friends' badge.
  bool IsEnableBadgeSocial() const { return true; }

 protected:
  void _UpdatePlayableInfo() override;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon

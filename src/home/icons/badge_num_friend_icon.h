#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/text/text.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The second badge of the phone's icon: friends' AP gifts waiting, or friend requests. It shows
/// at most 99, with no plus sign, and hides at 0.
class BadgeNumFriendIcon : public UIBase {
 public:
  static constexpr int BadgeNumMax = 99;

  int BadgeCount() const { return badgeCount; }
  /// Redraws only when the value changes.
  void SetBadgeCount(int count);
  void UpdateBadge();

 protected:
  void Awake() override;

 private:
  Ref<GameObject> rectBadgeFriend;
  Ref<Text> textBadgeFriend;
  int badgeCount = 0;
  bool bInitialized = false;
  FIELDS(BadgeNumFriendIcon, rectBadgeFriend, textBadgeFriend)
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon

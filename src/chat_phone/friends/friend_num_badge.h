#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Friend {

/// A count on a tab or button, such as the AP gifts waiting; hidden at 0, "99" at most.
class FriendNumBadge : public UIBase {
 public:
  static constexpr int BadgeVisibleMax = 99;

  int FriendCount() const { return friendCount; }
  void SetFriendCount(int count);

 private:
  Ref<Text> text;
  int friendCount = 0;
  FIELDS(FriendNumBadge, text)
};

}  // namespace TAVRO::Friend

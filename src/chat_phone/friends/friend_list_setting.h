#pragma once

#include "core/prelude.h"
#include "net/records/friend.h"

namespace TAVRO::Friend {

/// What the friend screens share with the screen around them.
class FriendListSetting {
 public:
  /// Set by the phone to its header's friend counter: friends, and the most one may have.
  static Action<int, int>& OnUpdateHeaderFriendNum() { return Global<Hooks>().onUpdateHeader; }
  /// Tells the header how many friends this list holds, the player not counted.
  static void UpdateHeaderFriendNum(const Network::Response::Friend* record);
  /// Whether receiving AP gifts sends one back to each giver; kept in the local save.
  static bool AutoSend();
  static void SetAutoSend(bool value);

 private:
  struct Hooks {
    Action<int, int> onUpdateHeader;
  };
};

}  // namespace TAVRO::Friend

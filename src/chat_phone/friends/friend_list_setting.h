#pragma once

#include "chat_phone/friends/friend_delete_controller.h"
#include "chat_phone/friends/friend_receive_ap_controller.h"
#include "chat_phone/friends/friend_send_ap_controller.h"
#include "core/prelude.h"
#include "net/records/friend.h"

namespace TAVRO::Phone::FriendList {

class FriendListViewController;

/// What the friend tabs share for as long as the process runs: the friend list tab once it is
/// prepared, the controllers of the friend actions, and the phone header's friend counter.
class FriendListSetting {
 public:
  /// Set by the phone to its header's friend counter: friends, and the most one may have.
  static Action<int, int>& OnUpdateHeaderFriendNum() { return Instance().onUpdateHeader; }
  /// Tells the header how many friends this list holds, the player not counted.
  static void UpdateHeaderFriendNum(const Network::Response::Friend* record);

  static Friend::FriendDeleteController& DeleteCtrl() { return Instance().deleteController; }
  static Friend::FriendSendApController& SendApCtrl() { return Instance().sendApController; }
  static Friend::FriendReceiveApController& ReceiveApCtrl() {
    return Instance().receiveApController;
  }

  /// Whether receiving AP gifts sends one back to each giver; kept in the local save.
  static bool AutoSend();
  static void SetAutoSend(bool value);
  /// The friend list must be fetched again when its tab next shows, as after an approval.
  static bool UpdateFriend() { return Instance().bUpdateFriend; }
  static void SetUpdateFriend(bool value) { Instance().bUpdateFriend = value; }

  /// Remembers the prepared friend list tab.
  static void Set(const Ref<FriendListViewController>& view);
  /// Rebuilds the remembered tab from that record.
  static void UpdateView(const Network::Response::Friend& record);
  /// Stops the friend actions, closes an open delete dialog and forgets the tab and the header.
  static void Dispose();

 private:
  struct State {
    Weak<FriendListViewController> view;
    Friend::FriendDeleteController deleteController;
    Friend::FriendSendApController sendApController;
    Friend::FriendReceiveApController receiveApController;
    bool bUpdateFriend = false;
    Action<int, int> onUpdateHeader;
  };
  static State& Instance() { return Global<State>(); }
};

}  // namespace TAVRO::Phone::FriendList

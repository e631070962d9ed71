#pragma once

#include <vector>

#include "chat_phone/friends/friend_delete_controller.h"
#include "chat_phone/friends/friend_num_badge.h"
#include "chat_phone/friends/friend_receive_ap_controller.h"
#include "chat_phone/friends/friend_send_ap_controller.h"
#include "core/ui/ui_base.h"
#include "engine/ui/text/input_field.h"
#include "engine/ui/widgets/toggle.h"
#include "net/records/friend.h"

namespace TAVRO::Friend {

/// The phone's friends page: the player's own ID, a search by ID, the requests waiting for an
/// answer and the friends, to whom AP can be sent and from whom it is received.
class FriendsView : public UIBase {
 public:
  /// Loads the three lists from the server.
  Step Open();

 private:
  enum class RowKind { Search, Request, Friend };

  void Awake() override;
  Step Search();
  Step Reload();
  void Fill(const Ref<Transform>& list, const Network::Response::Friend& record, RowKind kind);
  void AddRow(const Ref<Transform>& list, Shared<Network::Response::Friend::List> row,
              RowKind kind);
  Step Act(Shared<Network::Response::Friend::List> row, RowKind kind, Ref<GameObject> made);
  /// Declines a request: the row leaves, and the other player may ask again.
  Step RejectFriend(int friendId, Ref<GameObject> made);
  void ReceiveAll();
  void SendAll();
  /// Asks before removing the friend.
  void Delete(int friendId);

  Ref<Text> textMyId;
  Ref<InputField> inputCode;
  Ref<Button> buttonSearch;
  Ref<Button> buttonReceive;
  Ref<Button> buttonSendAll;
  Ref<Text> textGetAp;
  /// Whether receiving gifts returns one to each giver.
  Ref<Toggle> toggleAutoSend;
  Ref<Transform> searchList;
  Ref<Transform> requestList;
  Ref<Transform> friendList;
  Ref<GameObject> rowPrefab;
  /// The count of AP gifts waiting, on the tab that leads here.
  OptionalRef<FriendNumBadge> tabBadge;
  /// The last friend list the server gave.
  Network::Response::Friend friends;
  FriendSendApController sendApController;
  FriendReceiveApController receiveApController;
  FriendDeleteController deleteController;
  FIELDS(FriendsView, textMyId, inputCode, buttonSearch, buttonReceive, buttonSendAll, textGetAp,
         toggleAutoSend, searchList, requestList, friendList, rowPrefab, tabBadge)
};

}  // namespace TAVRO::Friend

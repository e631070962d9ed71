#pragma once

#include "chat_phone/friends/friend_list_rank.h"
#include "chat_phone/friends/list/friend_list_parts.h"

namespace TAVRO::Phone::FriendList {

/// One row of the friend ranking: the player's card and place, with buttons to send AP to that
/// friend and to remove them. The player's own row has neither, and a marker instead.
class FriendListItem : public UIBase {
 public:
  /// The friend's id, and what to do once the dialog is done: true when the friend was removed.
  using DeleteAction = Action<int, Action<bool>>;

  void Init(const Shared<Network::Response::Friend::List>& friendData,
            Shared<Network::Response::TargetAccess> targetAccess, DeleteAction onDelete,
            Action<int> onSendAp);
  /// Taken from the row's own rectangle the first time it is asked.
  Vec2 ItemSize();

 private:
  void Reset();
  void ArmDelete();

  Ref<GameObject> goMe;
  Ref<Button> buttonSend;
  Ref<Text> textSend;
  /// Shown while the send button is spent.
  std::vector<Ref<GameObject>> sendDisableObjs;
  Ref<Button> buttonDelete;
  Ref<FriendListParts> parts;
  Ref<FriendListRank> rank;
  Vec2 itemSize{};
  Shared<Network::Response::Friend::List> friendData;
  DeleteAction deleteCallback;
  Action<int> sendApCallback;
  FIELDS(FriendListItem, goMe, buttonSend, textSend, sendDisableObjs, buttonDelete, parts, rank)
};

}  // namespace TAVRO::Phone::FriendList

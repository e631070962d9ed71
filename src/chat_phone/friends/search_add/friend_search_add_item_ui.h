#pragma once

#include "chat_phone/friends/list/friend_list_parts.h"

namespace TAVRO::Phone::FriendSearchAdd {

/// A player on the search page, with a button to ask them to be friends, or on the requests page,
/// with buttons to accept or decline their request.
class FriendSearchAddItemUI : public UIBase {
 public:
  void Init(const Shared<Network::Response::Friend::List>& friendData,
            Shared<Network::Response::TargetAccess> access, bool isSearch, Action<> setChangeAct);
  /// Called with the row's id once it should leave its list.
  void SetDeleteAct(Action<int> action) { deleteAct = std::move(action); }
  int getFriendId() const { return friendData ? friendData->id : 0; }
  Vec2 ItemSize();

 private:
  Step ApplicationFriend();
  Step AddFriend();
  Step RejectFriend();
  void ShowRequested();

  Ref<Text> textApprove;
  Ref<Text> textRequest;
  Ref<Button> buttonApprove;
  Ref<Button> buttonReject;
  Ref<Button> buttonRequest;
  /// Shown once the request has gone.
  std::vector<Ref<GameObject>> requestDisableObjs;
  Ref<FriendList::FriendListParts> parts;
  Shared<Network::Response::Friend::List> friendData;
  Action<> changeAct;
  Action<int> deleteAct;
  Vec2 itemSize{};
  FIELDS(FriendSearchAddItemUI, textApprove, textRequest, buttonApprove, buttonReject,
         buttonRequest, requestDisableObjs, parts)
};

}  // namespace TAVRO::Phone::FriendSearchAdd

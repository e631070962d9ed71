#pragma once

#include "core/ui/ui_base.h"
#include "net/master/master_chat.h"
#include "net/records/chat.h"

namespace TAVRO::Chat::Top {

/// One room on the room list: its members' icons, name, last line and unread count.
class ItemViewController : public UIBase {
 public:
  using TimelineList = Network::Response::Chat::TimelineList;

  void Init(Shared<TimelineList> room);
  /// The badge, the name's colour and the chat to play, after the room moved on.
  void UpdateInfo();
  void SetLastMessage();

  Action<Ref<ItemViewController>> OnSelect;
  std::string RoomName;
  /// The script of the room's current chat; empty when the master lacks it.
  std::string ScenarioCode;
  Shared<TimelineList> TimelineData;
  const Shared<TimelineList::Chat>& CurrentChat() const { return currentChat; }

 private:
  void SetUserIcon();

  Ref<Button> button;
  Ref<RawImage> icon;
  Ref<GameObject> goBadgeRoot;
  Ref<Text> textBadgeNum;
  Ref<GameObject> goNozokiRoot;
  Ref<Text> textRoomName;
  Ref<Text> textMessage;
  Color colorUnread;
  Color colorRoomNameOrig;
  Shared<TimelineList::Chat> currentChat;
  Shared<Network::Response::MasterSnsRoom::List> masterSnsRoom;
  FIELDS(ItemViewController, button, icon, goBadgeRoot, textBadgeNum, goNozokiRoot, textRoomName,
         textMessage, colorUnread, colorRoomNameOrig)
};

}  // namespace TAVRO::Chat::Top

#pragma once

#include "chat_phone/chat/top/chat_icon.h"
#include "net/master/master_chat.h"
#include "net/records/chat.h"
#include "ui_common/relation/bonds_list.h"

namespace TAVRO::Chat::Top {

/// One room on the room list: its members' icons, name, last line and unread count, the bond of a
/// room with one character, and a mark on a room the player only looks into.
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
  /// The peek mark while it shows, else none.
  Ref<Transform> TransNozoki() const;
  /// The bond gauge while it shows, else none.
  Ref<Transform> TransBond() const;
  Ref<Transform> TransTutorialMask() const { return transTutorialMask; }

  /// The member count after a group room's name: "(4)" for three characters and the player.
  static std::string RoomUserCountString(int leftMembers);

 private:
  /// The name's own colour, which a room read to its end shows again.
  void Awake() override;
  void SetUserIcon();
  void SetRoomName();

  Ref<Button> button;
  /// Icon layouts for one, two, three... members.
  std::vector<Ref<ChatIcon>> icons;
  OptionalRef<Common::Bonds::BondsViewController> bonds;
  Ref<Transform> transTutorialMask;
  Ref<GameObject> goBadgeRoot;
  Ref<Text> textBadgeNum;
  Ref<GameObject> goNozokiRoot;
  Ref<Text> textRoomName;
  Ref<Text> textMessage;
  Color colorUnread;
  Color colorRoomNameOrig;
  Shared<TimelineList::Chat> currentChat;
  Shared<Network::Response::MasterSnsRoom::List> masterSnsRoom;
  /// The members who talk to the player, in master order.
  std::vector<Shared<Network::Response::MasterSnsRoom::List::Character>> leftCharacters;
  FIELDS(ItemViewController, button, icons, bonds, transTutorialMask, goBadgeRoot, textBadgeNum,
         goNozokiRoot, textRoomName, textMessage, colorUnread)
};

}  // namespace TAVRO::Chat::Top

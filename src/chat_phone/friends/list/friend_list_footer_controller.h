#pragma once

#include "chat_phone/friends/friend_list_rank.h"
#include "chat_phone/friends/friend_num_badge.h"
#include "chat_phone/friends/list/friend_list_parts.h"

namespace TAVRO::Phone::FriendList {

/// Below the friend list: the player's own card and place, the AP gifts received today against the
/// daily most, receiving every waiting gift, sending AP to every friend not yet sent to today, and
/// whether receiving returns a gift to each giver.
class FriendListFooterController : public UIBase {
 public:
  void Init(const Network::Response::Friend* friendRecord);
  void UpdateFooterButtons(const Network::Response::Friend* friendRecord);
  /// Taken once from the size object's rectangle.
  Vec2 FooterSize();

  /// How full the day's gifts are, 0 to 1; 0 while either count is below 1.
  static float GiftProgress(int getAp, int maxAp);

 protected:
  void Awake() override;

 private:
  void Reset();
  void OnReceive();
  void OnSendAll();

  Ref<Transform> transSize;
  Ref<FriendListParts> parts;
  Ref<Button> buttonReceive;
  Ref<Text> textReceive;
  Ref<Text> textGetAp;
  std::vector<Ref<GameObject>> receiveDisableObjs;
  Ref<Slider> slider;
  Ref<Friend::FriendNumBadge> badge;
  Ref<Button> buttonSendAll;
  Ref<Text> textSendAll;
  std::vector<Ref<GameObject>> sendAllDisableObjs;
  Ref<Toggle> toggleAutoSend;
  Ref<Text> textAutoSend;
  Ref<FriendListRank> rank;
  Vec2 footerSize{};
  bool bInitialized = false;
  FIELDS(FriendListFooterController, transSize, parts, buttonReceive, textReceive, textGetAp,
         receiveDisableObjs, slider, badge, buttonSendAll, textSendAll, sendAllDisableObjs,
         toggleAutoSend, textAutoSend, rank)
};

}  // namespace TAVRO::Phone::FriendList

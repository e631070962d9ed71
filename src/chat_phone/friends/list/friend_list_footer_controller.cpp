/*
 * Drives the strip below the friend list from a friend record and the cached friend list reply.
 * Awake gives it a blank, disabled look, Init wires the toggle and marks the footer as filled, and
 * UpdateFooterButtons can run again for each new record. The two AP buttons go through the
 * controllers kept by FriendListSetting. Their callbacks hand the new record to
 * FriendListSetting::UpdateView and do not touch the footer themselves.
 */
#include "chat_phone/friends/list/friend_list_footer_controller.h"

#include <algorithm>

#include "chat_phone/friends/friend_list_setting.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/service/user_manager.h"
#include "net/api/friend.h"
#include "net/response_cache.h"

namespace TAVRO::Phone::FriendList {
namespace {

using Localize::LocalizeManager;
using Network::ResponseCache;
namespace Api = Network::Api;

void EnableWithLook(const Ref<Button>& button, const std::vector<Ref<GameObject>>& disableObjs,
                    bool enabled) {
  UIBase::SetButtonInteractable(button, enabled);
  for (const Ref<GameObject>& dim : disableObjs) dim->SetActive(!enabled);
}

/// Rebuilds the friend list from what the last reply of that request said.
template <class Request>
void RebuildFromCache() {
  const auto reply = ResponseCache::Get<Request>();
  // With no reply, or a reply without a friend record, the list on screen stays as it is.
  if (reply && reply->friend_) FriendListSetting::UpdateView(*reply->friend_);
}

}  // namespace

COMPONENT(Phone::FriendList::FriendListFooterController)

float FriendListFooterController::GiftProgress(int getAp, int maxAp) {
  // 30 of 120 gives 0.25 and 150 of 120 is cut to 1. A most of 0 returns here, before the
  // division.
  if (getAp < 1 || maxAp < 1) return 0;
  return std::clamp(static_cast<float>(getAp) / static_cast<float>(maxAp), 0.0f, 1.0f);
}

void FriendListFooterController::Awake() {
  SetText(textAutoSend, LocalizeManager::Get("FRIENDLIST_FOOTER_AP_BACK_AUTO"));
  // Init may run before Awake when the tab is prepared before it is first shown. Going on would
  // blank the counts and disable the buttons that Init has just set.
  if (bInitialized) return;
  toggleAutoSend->SetIsOnWithoutNotify(FriendListSetting::AutoSend());
  SetText(textGetAp, "");
  slider->SetValueWithoutNotify(0);
  EnableWithLook(buttonReceive, receiveDisableObjs, false);
  EnableWithLook(buttonSendAll, sendAllDisableObjs, false);
  Reset();
}

void FriendListFooterController::Reset() {
  badge->SetFriendCount(0);
  parts->Reset();
  rank->Reset();
}

Vec2 FriendListFooterController::FooterSize() {
  // A zero size stands for "not taken yet", so a rectangle that is still empty is measured again
  // on the next call.
  if (footerSize == Vec2{}) footerSize = transSize->rect().size();
  return footerSize;
}

void FriendListFooterController::Init(const Network::Response::Friend* friendRecord) {
  Reset();
  UpdateFooterButtons(friendRecord);
  // Removed first so that a second Init does not leave two listeners, which would play the sound
  // twice for one change.
  toggleAutoSend->onValueChanged.RemoveAllListeners();
  toggleAutoSend->onValueChanged.AddListener({this, [](bool value) {
                                                Util::Sound::SePlayer::PlaySE(
                                                    Util::Sound::SeId::Select);
                                                FriendListSetting::SetAutoSend(value);
                                              }});
  bInitialized = true;
}

void FriendListFooterController::UpdateFooterButtons(
    const Network::Response::Friend* friendRecord) {
  // The card and the rank come from the cached list reply, whichever record was passed in, since
  // that record may belong to a send, receive or delete reply. Without a list the rank is 0.
  const auto list = ResponseCache::Get<Api::UserGetFriendList>();
  parts->InitMe(list ? list->target_access : nullptr);
  const auto me = list ? list->GetMe() : nullptr;
  rank->SetRank(me ? me->sort_no : 0);

  SetText(textReceive, LocalizeManager::Get("FRIENDLIST_FOOTER_AP_RECEIVE_BUTTON"));
  SetText(textSendAll, LocalizeManager::Get("FRIENDLIST_FOOTER_AP_SEND_ALL_BUTTON"));
  SetButtonListener(buttonReceive, {this, &FriendListFooterController::OnReceive}, true);
  SetButtonListener(buttonSendAll, {this, &FriendListFooterController::OnSendAll}, true);

  const int getAp = friendRecord ? friendRecord->get_ap : 0;
  const int maxAp = Data::UserManager::MaxGetFriendAp();
  badge->SetFriendCount(friendRecord ? friendRecord->can_get_ap : 0);
  SetText(textGetAp, Format(LocalizeManager::Get("FRIENDLIST_FOOTER_GET_AP"), getAp, maxAp));
  slider->SetValueWithoutNotify(GiftProgress(getAp, maxAp));
  // A null record disables both buttons, and the counts above read 0.
  EnableWithLook(buttonReceive, receiveDisableObjs,
                 friendRecord && friendRecord->CanReceiveApAll());
  EnableWithLook(buttonSendAll, sendAllDisableObjs, friendRecord && friendRecord->CanSendApAll());
  // Set without notifying, or each refresh would run the listener, playing the select sound and
  // storing the value again.
  toggleAutoSend->SetIsOnWithoutNotify(FriendListSetting::AutoSend());
}

void FriendListFooterController::OnReceive() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  // The auto-send choice is read at the tap, so a change of the toggle counts from the next
  // receive on.
  FriendListSetting::ReceiveApCtrl().ReceiveAp(
      FriendListSetting::AutoSend(), {this, [] { RebuildFromCache<Api::UserGetFriendAp>(); }});
}

void FriendListFooterController::OnSendAll() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  const auto list = ResponseCache::Get<Api::UserGetFriendList>();
  if (!list || !list->friend_) return;
  const auto others = list->friend_->GetFriendsWithoutMe();
  if (others.empty()) return;
  std::vector<int> ids;
  for (const auto& row : others) {
    // Of the ids 5, 0 and 9, where 9 was already sent to, only 5 joins the group.
    if (row->id > 0 && row->CanSend()) ids.push_back(row->id);
  }
  FriendListSetting::SendApCtrl().SendGroupAp(
      std::move(ids), {this, [] { RebuildFromCache<Api::UserSendFriendAp>(); }});
}

}  // namespace TAVRO::Phone::FriendList

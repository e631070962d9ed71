/*
 * Binds one row to a friend record. Rows come from a pool, so Init first undoes what the last
 * friend left, then either marks the row as the player's own or fills the card and arms the two
 * buttons. The row sends no request itself: a tap plays a sound and calls the callback handed to
 * Init.
 */
#include "chat_phone/friends/list/friend_list_item.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/service/user_manager.h"

namespace TAVRO::Phone::FriendList {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(Phone::FriendList::FriendListItem)

Vec2 FriendListItem::ItemSize() {
  // A size of zero means it has not been measured, so it is read again until the rectangle has
  // one.
  if (itemSize == Vec2{}) itemSize = transform()->rect().size();
  return itemSize;
}

void FriendListItem::Reset() {
  goMe->SetActive(false);
  // The row may last have shown the player, whose own row hides both buttons.
  buttonSend->gameObject()->SetActive(true);
  buttonDelete->gameObject()->SetActive(true);
  rank->Reset();
  parts->Reset();
}

void FriendListItem::Init(const Shared<Network::Response::Friend::List>& row,
                          Shared<Network::Response::TargetAccess> targetAccess,
                          DeleteAction onDelete, Action<int> onSendAp) {
  Reset();
  friendData = row;
  deleteCallback = std::move(onDelete);
  sendApCallback = std::move(onSendAp);
  if (!row) return;
  const auto me = Data::UserManager::GetCurrentUser();
  rank->SetRank(row->sort_no);
  // With no current user, no row counts as the player's own.
  if (me && row->id == me->id) {
    parts->InitMe(std::move(targetAccess));
    buttonSend->gameObject()->SetActive(false);
    buttonDelete->gameObject()->SetActive(false);
    goMe->SetActive(true);
    return;
  }
  parts->Init(row, std::move(targetAccess));

  const bool canSend = row->CanSend();
  SetButtonInteractable(buttonSend, canSend);
  for (const Ref<GameObject>& spent : sendDisableObjs) spent->SetActive(!canSend);
  SetText(textSend,
          Localize::LocalizeManager::Get(canSend ? "FRIEND_LIST_INFO_BUTTON_SEND"
                                                 : "FRIEND_LIST_INFO_BUTTON_SEND_COMPLETE"));
  // The listener keeps the id itself, so the tap does not depend on what friendData holds by then.
  SetButtonListener(buttonSend,
                    {this,
                     [this, id = row->id] {
                       SePlayer::PlaySE(SeId::DecideSmall);
                       if (sendApCallback) sendApCallback(id);
                     }},
                    true);
  ArmDelete();
}

// Needs friendData to be set, which Init ensures by returning early on a null row. It is a method
// of its own because the dialog's answer calls it again when the friend was kept.
void FriendListItem::ArmDelete() {
  SetButtonListener(buttonDelete,
                    {this,
                     [this, id = friendData->id] {
                       SePlayer::PlaySE(SeId::Select);
                       if (!deleteCallback) return;
                       // A friend kept in the dialog can be asked about again.
                       deleteCallback(id, {this, [this](bool deleted) {
                                             if (!deleted) ArmDelete();
                                           }});
                     }},
                    true);
}

}  // namespace TAVRO::Phone::FriendList

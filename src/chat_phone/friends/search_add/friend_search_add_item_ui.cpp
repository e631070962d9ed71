#include "chat_phone/friends/search_add/friend_search_add_item_ui.h"

#include "chat_phone/friends/friend_list_setting.h"
#include "chat_phone/friends/search_add/friend_search_add_api_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "net/api/friend.h"
#include "net/enums/social.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Phone::FriendSearchAdd {
namespace {

using Localize::LocalizeManager;
using Network::ResponseCache;
using Util::Sound::SeId;
using Util::Sound::SePlayer;
namespace Api = Network::Api;

void Toast(std::string_view key) {
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get(key));
}

/// The row steps run on the dialog service's host, so that they finish when the tab hides.
void RunOnDialogHost(Step step) {
  TAVRO::Modal::ModalManager::StartCoroutineByInstance(std::move(step));
}

}  // namespace

COMPONENT(Phone::FriendSearchAdd::FriendSearchAddItemUI)

Vec2 FriendSearchAddItemUI::ItemSize() {
  if (itemSize == Vec2{}) itemSize = transform()->rect().size();
  return itemSize;
}

void FriendSearchAddItemUI::Init(const Shared<Network::Response::Friend::List>& row,
                                 Shared<Network::Response::TargetAccess> access, bool isSearch,
                                 Action<> setChangeAct) {
  friendData = row;
  changeAct = std::move(setChangeAct);
  buttonRequest->gameObject()->SetActive(isSearch);
  buttonApprove->gameObject()->SetActive(!isSearch);
  buttonReject->gameObject()->SetActive(!isSearch);
  parts->Reset();
  parts->Init(row, std::move(access));
  SetButtonListener(buttonApprove, {this, [this] { RunOnDialogHost(AddFriend()); }});
  SetButtonListener(buttonReject, {this, [this] { RunOnDialogHost(RejectFriend()); }});
  SetButtonListener(buttonRequest, {this, [this] { RunOnDialogHost(ApplicationFriend()); }});

  const bool requested = row && row->is_request == 1;
  SetButtonInteractable(buttonRequest, !requested);
  for (const Ref<GameObject>& spent : requestDisableObjs) spent->SetActive(requested);
  SetText(textRequest,
          LocalizeManager::Get(requested ? "FRIEND_REQUEST_BTN_END" : "FRIEND_REQUEST_BTN"));
  SetText(textApprove, LocalizeManager::Get("FRIEND_APPROVET_BTN"));
}

Step FriendSearchAddItemUI::ApplicationFriend() {
  const Ref<FriendSearchAddItemUI> self = this;
  if (!friendData || friendData->is_request == 1) co_return;
  const auto row = friendData;
  SePlayer::PlaySE(SeId::DecideSmall);
  // After a refusal the cache still holds the last request that went through.
  if (!co_await FriendSearchAddApiManager::ApplicationFriend(row->id)) co_return;
  const auto reply = ResponseCache::Get<Api::UserRequestFriend>();
  const int result =
      reply && reply->friend_request_result ? reply->friend_request_result->result : 0;
  if (result == ToInt(Network::FriendRequestResult::MyFriendFull)) {
    Toast("FRIEND_REQUEST_MYLIST_MAX_TEXT");
    co_return;
  }
  if (result == ToInt(Network::FriendRequestResult::FriendFull)) {
    Toast("FRIEND_REQUEST_LIST_MAX_TEXT");
    co_return;
  }
  row->is_request = 1;
  // The row may have been dropped or reused while the request ran.
  if (!self || friendData != row) co_return;
  ShowRequested();
  if (changeAct) changeAct();
}

void FriendSearchAddItemUI::ShowRequested() {
  for (const Ref<GameObject>& spent : requestDisableObjs) spent->SetActive(true);
  // No tint: the spent look is drawn by the objects above.
  buttonRequest->transition = Transition::None;
  SetText(textRequest, LocalizeManager::Get("FRIEND_REQUEST_BTN_END"));
  // At once: the button has no press animation to wait out, and a wait on one would never end.
  SetButtonInteractable(buttonRequest, false);
}

void FriendSearchAddItemUI::ListExit::operator()() const {
  if (remove) remove(id);
  if (changed) changed();
}

Step FriendSearchAddItemUI::AddFriend() {
  const Ref<FriendSearchAddItemUI> self = this;
  if (!friendData) co_return;
  const ListExit leave = ExitFor();
  SePlayer::PlaySE(SeId::DecideSmall);
  // After a refusal the cache still holds the last approval that went through: read, it would
  // tell of a friend added and take away a request that still waits.
  if (!co_await FriendSearchAddApiManager::AddFriend(leave.id)) co_return;
  const auto reply = ResponseCache::Get<Api::UserAddFriend>();
  if (!reply || !reply->friend_add_result) co_return;
  const int result = reply->friend_add_result->result;
  if (result == ToInt(Network::FriendAddResult::FriendFull)) {
    Toast("FRIEND_ADD_FAILED_TEXT");
    co_return;
  }
  if (result != ToInt(Network::FriendAddResult::Success)) co_return;
  Toast("FRIEND_ADD_SUCCESS_TEXT");
  if (reply->friend_) FriendList::FriendListSetting::SetUpdateFriend(true);
  leave();
  FriendList::FriendListSetting::UpdateHeaderFriendNum(reply->friend_.get());
}

Step FriendSearchAddItemUI::RejectFriend() {
  const Ref<FriendSearchAddItemUI> self = this;
  if (!friendData) co_return;
  const ListExit leave = ExitFor();
  SePlayer::PlaySE(SeId::DecideSmall);
  // A refused rejection keeps the row: the request still waits on the server.
  if (co_await FriendSearchAddApiManager::RejectFriend(leave.id)) leave();
}

}  // namespace TAVRO::Phone::FriendSearchAdd

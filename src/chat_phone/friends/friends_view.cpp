/*
 * Shows friends, requests awaiting approval and search results as three lists built from one row
 * prefab. Open runs Reload for the first two lists and Search for the third. Taps go through Act,
 * RejectFriend or the action controllers, and a change that goes through leads back to Reload, so
 * rows are rebuilt from the server's answer. The last friend record fetched stays in `friends`,
 * which feeds the header, the badge, the footer and the send-all button.
 */
#include "chat_phone/friends/friends_view.h"

#include "chat_phone/friends/friend_list_rank.h"
#include "chat_phone/friends/friend_list_setting.h"
#include "chat_phone/friends/friend_utility.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/service/user_manager.h"
#include "net/api/friend.h"
#include "net/enums/social.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Friend {
namespace {

namespace Api = Network::Api;
using Localize::LocalizeManager;

constexpr std::string_view kDeleteModal = "Friend/Modal_FriendDelete";

void Toast(std::string_view key) {
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get(key));
}

// DestroyImmediate takes the child out at once; a deferred Destroy would leave childCount
// unchanged and the loop would not end.
void Clear(const Ref<Transform>& list) {
  while (list->childCount() > 0) DestroyImmediate(list->GetChild(0)->gameObject());
}

// Sends a request that needs only a friend id and gives it back whatever its status, so the caller
// checks Status before reading the response.
template <class Request>
StepOf<Ref<Request>> SendFor(int friendId) {
  auto request = New<Request>();
  request->post_data.friend_id = friendId;
  co_await request->Send(false);
  co_return request;
}

}  // namespace

COMPONENT(Friend::FriendsView)

void FriendsView::Awake() {
  // The prefab is only a template: it stays hidden, and AddRow switches each copy on.
  rowPrefab->SetActive(false);
  SetButtonListener(buttonSearch, {this, [this] { StartCoroutine(Search()); }});
  SetButtonListener(buttonReceive, {this, &FriendsView::ReceiveAll});
  // The saved choice is shown without a notification and before the listener is added, so opening
  // the screen neither plays the sound nor writes the save.
  toggleAutoSend->SetIsOnWithoutNotify(FriendListSetting::AutoSend());
  toggleAutoSend->onValueChanged.AddListener({this, [](bool value) {
                                                Util::Sound::SePlayer::PlaySE(
                                                    Util::Sound::SeId::Select);
                                                FriendListSetting::SetAutoSend(value);
                                              }});
  SetButtonListener(buttonSendAll, {this, &FriendsView::SendAll});
}

// The row stays until the controller reports the friend gone; a cancelled or refused deletion
// changes nothing here.
void FriendsView::Delete(int friendId) {
  deleteController.Delete(friendId, std::string(kDeleteModal), {this, [this](bool deleted) {
                                                                  if (!deleted) return;
                                                                  Toast("FRIEND_LIST_DELETED");
                                                                  StartCoroutine(Reload());
                                                                }});
}

void FriendsView::SendAll() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  std::vector<int> ids;
  const int me = Data::UserManager::GetCurrentUser() ? Data::UserManager::GetCurrentUser()->id : 0;
  for (const auto& row : friends.list) {
    if (row->id != me && row->CanSend()) ids.push_back(row->id);
  }
  // Off until Reload sets it again from the friend record, so a second tap cannot replace the send
  // still running. The controller calls back even when no id was left to send.
  SetButtonInteractable(buttonSendAll, false);
  sendApController.SendGroupAp(std::move(ids), {this, [this] { StartCoroutine(Reload()); }});
}

Step FriendsView::Open() {
  SetText(textMyId, Data::UserManager::FriendCode());
  co_await Reload();
  // Runs with whatever the field holds, so the search list is filled before any tap. An empty code
  // is sent too, but raises no toast when nothing is found.
  co_await Search();
}

// Fetches both lists, then sets everything derived from them. A list is replaced only when its own
// request succeeds; after a failure its old rows stay, and the badge, header, buttons and footer
// are set from the friend record kept last. This is also what turns the buttons back on after
// SendAll and ReceiveAll.
Step FriendsView::Reload() {
  const Ref<FriendsView> self = this;
  const auto awaiting = New<Api::UserAwaitingApprovalFriend>();
  co_await awaiting->Send(false);
  const auto listRequest = New<Api::UserGetFriendList>();
  co_await listRequest->Send(false);
  if (awaiting->Status == Network::Status::Success)
    Fill(requestList, *awaiting->response_data->friend_, RowKind::Request);
  if (listRequest->Status == Network::Status::Success) {
    friends = *listRequest->response_data->friend_;
    Fill(friendList, friends, RowKind::Friend);
  }
  if (tabBadge) tabBadge->SetFriendCount(friends.can_get_ap);
  FriendListSetting::UpdateHeaderFriendNum(&friends);
  SetButtonInteractable(buttonSendAll, friends.CanSendApAll());
  SetButtonInteractable(buttonReceive, friends.CanReceiveApAll());
  SetText(textGetAp, Format(LocalizeManager::Get("FRIENDLIST_FOOTER_GET_AP"), friends.get_ap,
                            Data::UserManager::MaxGetFriendAp()));
}

Step FriendsView::Search() {
  const Ref<FriendsView> self = this;
  // Copied before the wait, so the toast below judges the code that was sent even if the player
  // edits the field meanwhile.
  const std::string code = inputCode->text();
  auto request = New<Api::UserSearchFriend>();
  request->post_data.friend_code = code;
  co_await request->Send(false);
  // A failed search leaves the previous results standing.
  if (request->Status != Network::Status::Success) co_return;
  Fill(searchList, *request->response_data->friend_, RowKind::Search);
  if (request->response_data->friend_->list.empty() && !code.empty())
    Toast("FRIEND_SEARCH_FAILED_TEXT");
}

void FriendsView::Fill(const Ref<Transform>& list, const Network::Response::Friend& record,
                       RowKind kind) {
  Clear(list);
  const int me = Data::UserManager::GetCurrentUser() ? Data::UserManager::GetCurrentUser()->id : 0;
  // Sorting this separate vector leaves the record in the server's order. Friends A, B and C at
  // places 2, 1 and 2 show as B, A, C.
  std::vector<Shared<Network::Response::Friend::List>> rows;
  for (const auto& row : record.list) {
    if (row && row->id != me) rows.push_back(row);
  }
  // Friends stand in their ranking; equal places keep the server's order.
  if (kind == RowKind::Friend)
    std::ranges::stable_sort(rows, {}, &Network::Response::Friend::List::sort_no);
  for (auto& row : rows) AddRow(list, std::move(row), kind);
}

// Copies the prefab and fits it to the kind of row. The children looked up by path here must exist
// in the prefab under the same names. Rank, Delete and Reject are only ever switched on, so the
// prefab must hold them switched off for the kinds that do not use them.
void FriendsView::AddRow(const Ref<Transform>& list, Shared<Network::Response::Friend::List> row,
                         RowKind kind) {
  const Ref<GameObject> made = Instantiate(rowPrefab, list);
  made->name = fmt::format("Friend{}", row->id);
  made->SetActive(true);
  const Ref<Transform> root = made->transform();
  SetText(root->Find("Name")->gameObject()->GetComponent<Text>(), row->name);
  std::string level = Format(LocalizeManager::Get("FRIEND_LEVEL"), row->level);
  // Only friends show a last login; when the time cannot be read, the level stands alone.
  if (std::string lastLogin;
      kind == RowKind::Friend && Utility::TryToLocalizeLastLoginTime(row->last_login, lastLogin)) {
    level += "  ·  " + lastLogin;
  }
  SetText(root->Find("Level")->gameObject()->GetComponent<Text>(), level);
  // The row's action is used up: a friend request already made to a search result, or a gift
  // already sent to a friend. It picks the label and locks the button; a row awaiting approval is
  // never spent.
  const bool spent = (kind == RowKind::Search && row->is_request != 0) ||
                     (kind == RowKind::Friend && row->is_send != 0);
  const std::string_view label = kind == RowKind::Search
                                     ? (spent ? "FRIEND_REQUEST_BTN_END" : "FRIEND_REQUEST_BTN")
                                 : kind == RowKind::Request ? "FRIEND_APPROVET_BTN"
                                 : spent                    ? "FRIEND_LIST_SENT_AP_BTN"
                                                            : "FRIEND_LIST_SEND_AP_BTN";
  SetText(root->Find("Action/Label")->gameObject()->GetComponent<Text>(),
          LocalizeManager::Get(label));
  if (kind == RowKind::Friend) {
    const Ref<GameObject> rank = root->Find("Rank")->gameObject();
    rank->SetActive(true);
    rank->GetComponent<Phone::FriendList::FriendListRank>()->SetRank(row->sort_no);
    const Ref<GameObject> remove = root->Find("Delete")->gameObject();
    remove->SetActive(true);
    SetButtonListener(remove->GetComponent<Button>(),
                      {this, [this, id = row->id] {
                         Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                         Delete(id);
                       }});
  }
  if (kind == RowKind::Request) {
    const Ref<GameObject> reject = root->Find("Reject")->gameObject();
    reject->SetActive(true);
    SetButtonListener(
        reject->GetComponent<Button>(),
        {this, [this, id = row->id, made] { StartCoroutine(RejectFriend(id, made)); }}, true);
  }
  const Ref<Button> button = root->Find("Action")->gameObject()->GetComponent<Button>();
  SetButtonInteractable(button, !spent);
  SetButtonListener(
      button, {this, [this, row, kind, made] { StartCoroutine(Act(row, kind, made)); }}, true);
}

// Carries out a row's main button. A friend request or an approval waits for the server here and
// then refreshes the lists, while a gift is handed to the controller and the step ends at once.
Step FriendsView::Act(Shared<Network::Response::Friend::List> row, RowKind kind,
                      Ref<GameObject> made) {
  const Ref<FriendsView> self = this;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  switch (kind) {
    case RowKind::Search: {
      const auto request = co_await SendFor<Api::UserRequestFriend>(row->id);
      const int result = request->Status == Network::Status::Success
                             ? request->response_data->friend_request_result->result
                             : 0;
      if (result == ToInt(Network::FriendRequestResult::MyFriendFull))
        Toast("FRIEND_REQUEST_MYLIST_MAX_TEXT");
      if (result == ToInt(Network::FriendRequestResult::FriendFull))
        Toast("FRIEND_REQUEST_LIST_MAX_TEXT");
      if (result == ToInt(Network::FriendRequestResult::Success)) row->is_request = 1;
      break;
    }
    case RowKind::Request: {
      const auto request = co_await SendFor<Api::UserAddFriend>(row->id);
      const int result = request->Status == Network::Status::Success
                             ? request->response_data->friend_add_result->result
                             : 0;
      if (result == ToInt(Network::FriendAddResult::FriendFull)) Toast("FRIEND_ADD_FAILED_TEXT");
      if (result == ToInt(Network::FriendAddResult::Success)) Toast("FRIEND_ADD_SUCCESS_TEXT");
      break;
    }
    case RowKind::Friend:
      // The controller reloads the lists when the gift has gone.
      sendApController.SendAp(row->id, {this, [this] { StartCoroutine(Reload()); }});
      co_return;
  }
  // The row goes even after a refusal; a request still waiting returns with the next successful
  // Reload. The check is needed because another reload may have destroyed the row during the wait.
  if (made) Destroy(made);
  co_await Reload();
  // Reload does not touch the search list, so its rows take their new state from a fresh search.
  if (kind == RowKind::Search) co_await Search();
}

// Declines a waiting request. Unlike in Act, the tapped row is removed directly only when the
// server accepted, and the search list is refreshed as well.
Step FriendsView::RejectFriend(int friendId, Ref<GameObject> made) {
  const Ref<FriendsView> self = this;
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  const auto request = co_await SendFor<Api::UserRejectionFriend>(friendId);
  if (request->Status == Network::Status::Success && made) Destroy(made);
  // Rebuilt either way, so a failed decline leaves a row that can be tapped again.
  co_await Reload();
  co_await Search();
}

void FriendsView::ReceiveAll() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideSmall);
  // Off while the claim runs. The controller calls back after a refused claim too, so Reload can
  // turn the button on again.
  SetButtonInteractable(buttonReceive, false);
  receiveApController.ReceiveAp(FriendListSetting::AutoSend(),
                                {this, [this] { StartCoroutine(Reload()); }});
}

}  // namespace TAVRO::Friend

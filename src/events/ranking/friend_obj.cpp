/*
 * Shows how the viewer stands with one ranked player and sends the call that changes it. Init
 * draws the row's status and ties the button to that row; a tap picks the asking or the accepting
 * call. On success the new status goes into the shared row first, and the view is then redrawn
 * from it.
 */
#include "events/ranking/friend_obj.h"

#include "content/localize/localize_manager.h"
#include "core/ui/text/text_button.h"
#include "net/api/friend.h"
#include "net/enums/social.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneQuest::UI::Event::Ranking {

COMPONENT(FriendObj)

namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::FriendStatus;

void Toast(std::string_view key) {
  Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get(key));
}

}  // namespace

void FriendObj::Init(const Shared<Row>& ranking) {
  SetText(textRequestDone.get(), LocalizeManager::Get("EVENT_RANKING_FRIENDREQUEST_DONE"));
  if (!ranking) {
    SetActive(goIconFriend.get(), false);
    if (buttonRequest) SetActive(buttonRequest->gameObject(), false);
    SetActive(goRequestDone.get(), false);
    return;
  }
  SetFriendStatus(ranking->friend_status);
  if (buttonRequest)
    buttonRequest->Init(LocalizeManager::Get("EVENT_RANKING_FRIENDREQUEST_BUTTON"),
                        {this, [this, ranking] { OnClickFriendRequest(ranking); }});
}

void FriendObj::SetFriendStatus(int friendStatus) {
  // A number outside None to Friend changes nothing on screen.
  if (friendStatus < ToInt(FriendStatus::None) || friendStatus > ToInt(FriendStatus::Friend))
    return;
  const auto status = static_cast<FriendStatus>(friendStatus);
  SetActive(goIconFriend.get(), status == FriendStatus::Friend);
  // Both states need the button: with None it asks, with ReceiveRequest it accepts.
  if (buttonRequest)
    SetActive(buttonRequest->gameObject(),
              status == FriendStatus::None || status == FriendStatus::ReceiveRequest);
  SetActive(goRequestDone.get(), status == FriendStatus::SendRequest);
}

void FriendObj::OnClickFriendRequest(const Shared<Row>& ranking) {
  if (!ranking) return;
  // The status is read from the row at the tap, not stored at Init. Once a success has moved it to
  // SendRequest or Friend, a further tap sends nothing.
  if (ranking->friend_status == ToInt(FriendStatus::ReceiveRequest))
    StartCoroutine(SendAddRequest(ranking));
  else if (ranking->friend_status == ToInt(FriendStatus::None))
    StartCoroutine(SendFriendRequest(ranking));
}

Step FriendObj::SendFriendRequest(Shared<Row> ranking) {
  // The view may be gone when the reply arrives, so self is tested before redrawing. The row is
  // held by the coroutine's own shared pointer and takes the new status either way.
  const Ref<FriendObj> self = this;
  const auto request = New<Network::Api::UserRequestFriend>();
  request->post_data.friend_id = ranking->player_id;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await request->Send(Network::QueueType::Less);
  // Taken down before the reply is examined, since the early exits below would otherwise leave the
  // loading display up.
  LoadingManager::SetSimpleLoading(false);
  if (!request->IsSuccess()) co_return;
  const auto& result = request->response_data->friend_request_result;
  if (!result) co_return;
  using Result = Network::FriendRequestResult;
  switch (static_cast<Result>(result->result)) {
    case Result::Success:
      ranking->friend_status = ToInt(FriendStatus::SendRequest);
      if (self) SetFriendStatus(ranking->friend_status);
      break;
    case Result::FriendFull:
      Toast("EVENT_RANKING_FRIEND_FULL");
      break;
    case Result::MyFriendFull:
      Toast("EVENT_RANKING_FRIEND_MYFULL");
      break;
    // Other results leave row and button as they were and show no message.
    default:
      break;
  }
}

// Works like SendFriendRequest, but success leads straight to Friend, because the other player has
// already asked.
Step FriendObj::SendAddRequest(Shared<Row> ranking) {
  const Ref<FriendObj> self = this;
  const auto request = New<Network::Api::UserAddFriend>();
  request->post_data.friend_id = ranking->player_id;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  co_await request->Send(Network::QueueType::Less);
  LoadingManager::SetSimpleLoading(false);
  if (!request->IsSuccess()) co_return;
  const auto& result = request->response_data->friend_add_result;
  if (!result) co_return;
  using Result = Network::FriendAddResult;
  switch (static_cast<Result>(result->result)) {
    case Result::Success:
      ranking->friend_status = ToInt(FriendStatus::Friend);
      if (self) SetFriendStatus(ranking->friend_status);
      break;
    case Result::FriendFull:
      Toast("EVENT_RANKING_FRIEND_FULL");
      break;
    default:
      break;
  }
}

}  // namespace TAVRO::SceneQuest::UI::Event::Ranking

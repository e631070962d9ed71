/*
 * Turns each friend action into a network request and runs it through one shared coroutine, which
 * handles the overlay, the callback and the outcome. The public methods only fill in the post data
 * and pick the queue: the list fetch goes on Less, the three that act on the server on Sync. They
 * are plain functions that hand back the coroutine's step, so a caller awaits that step for the
 * result.
 */
#include "chat_phone/friends/friend_api_manager.h"

#include "chat_phone/friends/friend_utility.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Friend {
namespace {

using Common::Loading::LoadingManager;

/// Sends and awaits the request, the overlay decided once for both showing and hiding.
template <class Request>
StepOf<bool> SendFriendRequest(Ref<Request> request, Network::QueueType queue, bool bLoading,
                               FriendApiManager::Callback<Request> callback) {
  // Asked once, before the send, because the screen-capture overlay may come or go while the
  // request runs; asking again afterwards could leave the loading overlay up.
  const bool overlay = bLoading && !LoadingManager::IsScreenCapVisible();
  request->IsDisplayModalIfFailed = true;
  if (overlay) LoadingManager::SetSimpleLoading(true);
  co_await request->Send(queue);
  if (overlay) LoadingManager::SetSimpleLoading(false);
  // Runs before the outcome check, which may wait on a dialog, so the callback does not wait for
  // the player's answer.
  if (callback) callback(request);
  co_return co_await Utility::CheckOutcome(request);
}

}  // namespace

StepOf<bool> FriendApiManager::UserGetFriendList(Callback<Network::Api::UserGetFriendList> callback,
                                                 bool bLoading) {
  return SendFriendRequest(New<Network::Api::UserGetFriendList>(), Network::QueueType::Less,
                           bLoading, std::move(callback));
}

StepOf<bool> FriendApiManager::UserDeleteFriend(int friendId,
                                                Callback<Network::Api::UserDeleteFriend> callback) {
  auto request = New<Network::Api::UserDeleteFriend>();
  request->post_data.friend_id = friendId;
  return SendFriendRequest(std::move(request), Network::QueueType::Sync, true, std::move(callback));
}

StepOf<bool> FriendApiManager::UserSendFriendAp(std::vector<int> friendIds,
                                                Callback<Network::Api::UserSendFriendAp> callback) {
  auto request = New<Network::Api::UserSendFriendAp>();
  // Each id becomes an entry of its own: {7, 9} posts two entries.
  for (const int id : friendIds) request->post_data.friend_.push_back({id});
  return SendFriendRequest(std::move(request), Network::QueueType::Sync, true, std::move(callback));
}

StepOf<bool> FriendApiManager::UserGetFriendAp(bool autoSend,
                                               Callback<Network::Api::UserGetFriendAp> callback) {
  auto request = New<Network::Api::UserGetFriendAp>();
  request->post_data.auto_send = autoSend ? 1 : 0;
  return SendFriendRequest(std::move(request), Network::QueueType::Sync, true, std::move(callback));
}

}  // namespace TAVRO::Friend

/*
 * Builds a request for each friend action and passes it to one shared helper, which sends it and
 * reduces the outcome to a bool. Actions on a single friend go through SendForFriend, with the
 * Sync queue and the overlay; the two list fetches use the Less queue.
 */
#include "chat_phone/friends/search_add/friend_search_add_api_manager.h"

#include "chat_phone/friends/friend_utility.h"
#include "net/api/friend.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Phone::FriendSearchAdd {
namespace {

using Common::Loading::LoadingManager;
namespace Api = Network::Api;

/// The overlay shows unless the screen-capture overlay does, which is asked again before hiding:
/// that one may have come up meanwhile and must not lose its touch block.
template <class Request>
StepOf<bool> SendSearchAddRequest(Ref<Request> request, Network::QueueType queue, bool bLoading) {
  request->IsDisplayModalIfFailed = true;
  if (bLoading && !LoadingManager::IsScreenCapVisible()) LoadingManager::SetSimpleLoading(true);
  co_await request->Send(queue);
  if (bLoading && !LoadingManager::IsScreenCapVisible()) LoadingManager::SetSimpleLoading(false);
  // The overlay is already down here, so waiting for the outcome check does not keep it up.
  co_return co_await Friend::Utility::CheckOutcome(request);
}

// `Request` must have a `post_data.friend_id`. The request is moved into the returned step, which
// keeps it alive until the reply has come.
template <class Request>
StepOf<bool> SendForFriend(int friendId) {
  auto request = New<Request>();
  request->post_data.friend_id = friendId;
  return SendSearchAddRequest(std::move(request), Network::QueueType::Sync, true);
}

}  // namespace

StepOf<bool> FriendSearchAddApiManager::SearchList(std::string friendCode, bool bLoading) {
  auto request = New<Api::UserSearchFriend>();
  // An empty code leaves the field at its default instead of assigning to it.
  if (!friendCode.empty()) request->post_data.friend_code = std::move(friendCode);
  return SendSearchAddRequest(std::move(request), Network::QueueType::Less, bLoading);
}

StepOf<bool> FriendSearchAddApiManager::ApplicationFriend(int friendId) {
  return SendForFriend<Api::UserRequestFriend>(friendId);
}

StepOf<bool> FriendSearchAddApiManager::AwaitingApprovalList() {
  // Sent without the overlay, unlike the actions on a single friend.
  return SendSearchAddRequest(New<Api::UserAwaitingApprovalFriend>(), Network::QueueType::Less,
                              false);
}

StepOf<bool> FriendSearchAddApiManager::AddFriend(int friendId) {
  return SendForFriend<Api::UserAddFriend>(friendId);
}

StepOf<bool> FriendSearchAddApiManager::RejectFriend(int friendId) {
  return SendForFriend<Api::UserRejectionFriend>(friendId);
}

}  // namespace TAVRO::Phone::FriendSearchAdd

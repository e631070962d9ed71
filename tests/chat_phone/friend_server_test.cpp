// Friends between two real accounts of the local server, by the requests the friend tabs send.
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "net/api/friend.h"
#include "net/api/user.h"
#include "net/enums/social.h"
#include "net/network_manager.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::FriendAddResult;
using TAVRO::Network::FriendRequestResult;

// Requests go out as whichever account logged in last. StartSession brings back the first account
// and LogInAs moves to another, while the server keeps both players' state in between.
class FriendServerTest : public GameTest {
 protected:
  /// Logs in from a device of its own; each device has its own account.
  void LogInAs(const std::string& device) {
    server.game().SetSample(SampleAccount::Veteran());
    const auto login = New<Api::UserLogin>();
    login->post_data.auth_code = AuthCodeOf(device);
    ASSERT_EQ(Send(login)->Status, TAVRO::Network::Status::Success);
  }
  std::string MyFriendCode() {
    std::string code;
    // The callback fills a local by reference, so this relies on OnServer having run it before
    // returning.
    OnServer(
        [&](devserver::Call& call) { code = call.Get<devserver::Profile>().user.friend_code; });
    return code;
  }
  int MyAp() { return ServerCount(devserver::kApItemId); }
  template <class Request>
  Ref<Request> SendFor(int friendId) {
    // Fits any request whose post data has a friend_id; the sent request comes back, so callers
    // can read its Status or response_data.
    auto request = New<Request>();
    request->post_data.friend_id = friendId;
    return Send(request);
  }
};

// The session passes from alice to bob and back twice, because each step can be taken or seen only
// from one side: bob asks, alice accepts and gives, bob receives, and alice reads the ranking.
TEST_F(FriendServerTest, TwoPlayersBecomeFriendsAndOneReceivesTheOthersApGift) {
  StartSession();
  const int alice = TAVRO::Network::NetworkManager::PlayerId();
  const std::string aliceCode = MyFriendCode();

  LogInAs("bob's device");
  const int bob = TAVRO::Network::NetworkManager::PlayerId();
  // The rest means nothing unless the second device really got an account of its own.
  ASSERT_NE(alice, bob);
  auto search = New<Api::UserSearchFriend>();
  search->post_data.friend_code = aliceCode;
  ASSERT_EQ(Send(search)->response_data->friend_->list.size(), 1);
  // The reply lands in the request object itself, so `search` can be read here and sent again
  // below.
  EXPECT_EQ(search->response_data->friend_->list[0]->id, alice);
  EXPECT_EQ(SendFor<Api::UserRequestFriend>(alice)->response_data->friend_request_result->result,
            ToInt(FriendRequestResult::Success));
  // A second search shows the request as made.
  EXPECT_EQ(Send(search)->response_data->friend_->list[0]->is_request, 1);

  // Back as alice, who finds bob's request in her own waiting list.
  StartSession();
  const auto awaiting = Send<Api::UserAwaitingApprovalFriend>();
  ASSERT_EQ(awaiting->response_data->friend_->list.size(), 1);
  EXPECT_EQ(awaiting->response_data->friend_->list[0]->id, bob);
  const auto added = SendFor<Api::UserAddFriend>(bob);
  EXPECT_EQ(added->response_data->friend_add_result->result, ToInt(FriendAddResult::Success));
  auto gift = New<Api::UserSendFriendAp>();
  gift->post_data.friend_.push_back({bob});
  const auto sent = Send(gift);
  EXPECT_EQ(
      sent->response_data->friend_->list.Find([&](auto& row) { return row->id == bob; })->is_send,
      1);
  // One gift a day to each friend.
  Send(gift);

  LogInAs("bob's device");
  // Taken after both sends of the gift and before receiving, so the later rise of exactly 1 shows
  // that the repeated send added nothing.
  const int apBefore = MyAp();
  const auto friends = Send<Api::UserGetFriendList>();
  EXPECT_TRUE(
      friends->response_data->friend_->list.Any([&](auto& row) { return row->id == alice; }));
  // This flag tells that a gift is waiting: 1 here, and 0 once it has been received.
  EXPECT_EQ(friends->response_data->friend_->can_get_ap, 1);
  auto receive = New<Api::UserGetFriendAp>();
  receive->post_data.auto_send = 1;
  const auto received = Send(receive);
  EXPECT_EQ(received->response_data->friend_status->can_get_ap, 0);
  EXPECT_EQ(MyAp(), apBefore + 1);
  // Receiving with auto-send returns a gift to the giver.
  EXPECT_EQ(
      received->response_data->friend_->list.Find([&](auto& row) { return row->id == alice; })
          ->is_send,
      1);

  // The list is a ranking by level, the player among the friends.
  OnServer([](devserver::Call& call) { call.Get<devserver::Profile>().user.level = 40; });
  // The level was raised while bob was in session, so it is his; alice now reads the list from her
  // side.
  StartSession();
  const auto ranked = Send<Api::UserGetFriendList>()->response_data->friend_->list;
  // Two rows for one friend, as alice is ranked too: bob at 1, alice at 2.
  ASSERT_EQ(ranked.size(), 2);
  EXPECT_EQ(ranked[0]->id, bob);
  EXPECT_EQ(ranked[0]->sort_no, 1);
  EXPECT_EQ(ranked[1]->id, alice);
  EXPECT_EQ(ranked[1]->sort_no, 2);
}

TEST_F(FriendServerTest, ARequestCanBeDeclinedAndOnlyARequestCanBeAccepted) {
  StartSession();
  const int alice = TAVRO::Network::NetworkManager::PlayerId();
  LogInAs("bob's device");
  const int bob = TAVRO::Network::NetworkManager::PlayerId();
  // Nothing to accept yet.
  EXPECT_NE(SendFor<Api::UserAddFriend>(alice)->Status, TAVRO::Network::Status::Success);
  SendFor<Api::UserRequestFriend>(alice);

  // The request waits with alice, so she has to be in session to decline it.
  StartSession();
  SendFor<Api::UserRejectionFriend>(bob);
  EXPECT_TRUE(Send<Api::UserAwaitingApprovalFriend>()->response_data->friend_->list.empty());
  const auto friends = Send<Api::UserGetFriendList>()->response_data->friend_->list;
  // The list includes the player, so a single row, alice's own, means that she has no friends.
  ASSERT_EQ(friends.size(), 1);
  EXPECT_EQ(friends[0]->id, alice);
}

}  // namespace

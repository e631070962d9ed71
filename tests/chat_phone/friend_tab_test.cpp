// Two players make friends and share AP on the phone's friends page, each on their own device.
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "devserver/player/wallet.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "tests/chat_phone/chat_test.h"

namespace {

namespace Net = TAVRO::Network;

class FriendTabTest : public ChatTest {
 protected:
  /// As GameTest::LogIn, from a device of its own: each device has its own account.
  void LogInAs(const std::string& device) {
    server.game().SetSample(SampleAccount::Veteran());
    Send<Net::Api::SystemGetUrl>();
    const auto login = New<Net::Api::UserLogin>();
    login->post_data.auth_code = device;
    login->post_data.config = {{ToInt(Net::ConfigTypeId::Language),
                                ToInt(TAVRO::Data::SaveData::Instance().userData.LanguageId())}};
    ASSERT_EQ(Send(login)->Status, Net::Status::Success);
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    Run(TAVRO::Data::CardDataManager::CallCardGet(Net::QueueType::Sync));
    Send<Net::Api::QuestGetChapter>();
    Send<Net::Api::InfoGetHomeData>();
    WaitForNetwork();
  }
  void OpenFriends() {
    OpenApp(SceneId::ScenePhone);
    driver.Tap("FriendsTab");
    WaitForNetwork();
  }
  void SearchFor(const std::string& friendId) {
    driver.Tap("InputField");
    driver.Type(friendId);
    driver.Tap("Search");
    WaitForNetwork();
  }
  void RequestFriend(const std::string& friendId) {
    SearchFor(friendId);
    driver.Tap(ByText("Request"));
    driver.WaitFor(ByText("Requested"));
  }
  std::string ShownId() { return Find<Text>("MyId")->text; }
  int MyAp() {
    int ap = 0;
    OnServer([&](devserver::Call& call) { ap = devserver::CountOf(call, devserver::kApItemId); });
    return ap;
  }
};

TEST_F(FriendTabTest, TwoPlayersBecomeFriendsByTapsAndOneReceivesTheOthersAp) {
  OpenFriends();
  const std::string aliceId = ShownId();
  ASSERT_FALSE(aliceId.empty());

  Relaunch();
  LogInAs("bob's device");
  OpenFriends();
  RequestFriend(aliceId);
  Shot("friends_requested");

  Relaunch();
  LogIn();
  OpenFriends();
  driver.Tap(ByText("Accept"));
  // The friend's row tells when they were last seen; the header counts the friends.
  driver.WaitFor(ByText("Lv. 12  ·  Last seen 0 h ago"));
  EXPECT_TRUE(driver.IsVisible("Header/FriendNum"));
  EXPECT_TRUE(driver.IsVisible(ByText("1/")));
  // Both at one level, the player keeps first place and the new friend wears the second medal.
  EXPECT_TRUE(driver.IsVisible("FriendList/Friend2/Rank/Silver"));
  driver.Tap("SendAll");
  driver.WaitFor(ByText("Sent"));
  EXPECT_FALSE(driver.IsTappable("SendAll"));
  Shot("friends_sent");

  Relaunch();
  LogInAs("bob's device");
  const int apBefore = MyAp();
  OpenApp(SceneId::ScenePhone);
  // The friends tab counts the gifts waiting before it is opened.
  driver.WaitFor("FriendsTab/Badge");
  EXPECT_TRUE(driver.IsVisible(ByText("1")));
  driver.Tap("FriendsTab");
  // Bob keeps the gift without returning one; the choice is kept on the device.
  driver.Tap("AutoSend/Switch");
  EXPECT_FALSE(TAVRO::Data::SaveData::Instance().userData.bAutoSendAp);
  driver.Tap("Receive");
  driver.WaitFor(ByText("AP received today: 1/30"));
  EXPECT_TRUE(driver.IsVisible(ByText("Send AP")));
  EXPECT_FALSE(driver.IsVisible("FriendsTab/Badge"));
  EXPECT_EQ(MyAp(), apBefore + 1);
  Shot("friends_received");

  // Removing a friend asks first; keeping them, by the button or the back key, sends nothing.
  driver.Tap("FriendList/Friend1/Delete");
  driver.WaitFor(ByText("Remove this player from your friends?"));
  driver.Seconds(0.5f);
  Shot("friends_delete_dialog");
  driver.Tap(ByText("Keep"));
  driver.WaitUntilGone(ByText("Remove this player from your friends?"));
  driver.Tap("FriendList/Friend1/Delete");
  driver.WaitFor(ByText("Remove this player from your friends?"));
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntilGone(ByText("Remove this player from your friends?"));
  EXPECT_EQ(server.Count("user/deleteFriend"), 0);
  driver.Tap("FriendList/Friend1/Delete");
  driver.Tap(ByText("Remove"));
  driver.WaitUntilGone("FriendList/Friend1");
  EXPECT_EQ(server.Count("user/deleteFriend"), 1);
}

TEST_F(FriendTabTest, ADeclinedRequestLeavesBothListsAndTheAskerMayAskAgain) {
  OpenFriends();
  const std::string aliceId = ShownId();
  Relaunch();
  LogInAs("bob's device");
  const int bob = Net::NetworkManager::PlayerId();
  OpenFriends();
  RequestFriend(aliceId);

  Relaunch();
  LogIn();
  OpenFriends();
  const std::string row = fmt::format("RequestList/Friend{}", bob);
  driver.WaitFor(row);
  Shot("friends_request_waiting");
  driver.Tap(row + "/Reject");
  driver.WaitUntilGone(row);
  EXPECT_EQ(server.Count("user/rejectionFriend"), 1);
  EXPECT_EQ(server.Count("user/addFriend"), 0);
  EXPECT_FALSE(driver.IsVisible(fmt::format("FriendList/Friend{}", bob)));

  Relaunch();
  LogInAs("bob's device");
  OpenFriends();
  SearchFor(aliceId);
  driver.WaitFor(ByText("Request"));
  EXPECT_FALSE(driver.IsVisible(ByText("Requested")));
}

}  // namespace

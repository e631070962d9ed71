// Two players make friends and share AP on the phone's friends page, each on their own device.
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "devserver/player/wallet.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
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
  driver.Tap("InputField");
  driver.Type(aliceId);
  driver.Tap("Search");
  WaitForNetwork();
  driver.Tap(ByText("Request"));
  driver.WaitFor(ByText("Requested"));
  Shot("friends_requested");

  Relaunch();
  LogIn();
  OpenFriends();
  driver.Tap(ByText("Accept"));
  // The friend's row tells when they were last seen.
  driver.WaitFor(ByText("Lv. 12  ·  Last seen 0 h ago"));
  driver.Tap("SendAll");
  driver.WaitFor(ByText("Sent"));
  EXPECT_FALSE(driver.IsTappable("SendAll"));
  Shot("friends_sent");

  Relaunch();
  LogInAs("bob's device");
  const int apBefore = MyAp();
  OpenFriends();
  driver.Tap("Receive");
  driver.WaitFor(ByText("AP received today: 1/30"));
  EXPECT_EQ(MyAp(), apBefore + 1);
  Shot("friends_received");
}

}  // namespace

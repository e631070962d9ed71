// Two players make friends and share AP on the phone's friend tabs, each on their own device.
#include "chat_phone/friends/friend_list_setting.h"
#include "chat_phone/friends/friend_receive_ap_controller.h"
#include "chat_phone/friends/friend_send_ap_controller.h"
#include "chat_phone/friends/invite/invite_view_controller.h"
#include "chat_phone/friends/search_add/friend_search_add_item_ui.h"
#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "engine/ui/text/input_field.h"
#include "net/api/friend.h"
#include "net/api/home.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/api/user.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "platform/share/share.h"
#include "tests/chat_phone/chat_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

namespace Net = TAVRO::Network;
using TAVRO::Phone::FriendSearchAdd::FriendSearchAddItemUI;

class FriendTabTest : public ChatTest {
 protected:
  /// As GameTest::LogIn, from a device of its own: each device has its own account.
  void LogInAs(const std::string& device) {
    server.game().SetSample(SampleAccount::Veteran());
    Send<Net::Api::SystemGetUrl>();
    const auto login = New<Net::Api::UserLogin>();
    login->post_data.auth_code = AuthCodeOf(device);
    login->post_data.config = {{ToInt(Net::ConfigTypeId::Language),
                                ToInt(TAVRO::Data::SaveData::Instance().userData.LanguageId())}};
    ASSERT_EQ(Send(login)->Status, Net::Status::Success);
    // A name and a greeting of their own, so that the two players tell apart on every list.
    OnServer([](devserver::Call& call) {
      auto& user = call.Get<devserver::Profile>().user;
      user.name = "Bram";
      user.introduction = "Lamps, ladders and late rehearsals.";
    });
    Run(TAVRO::Data::MetaDataManager::Load(false, ""));
    Run(TAVRO::Data::CardDataManager::CallCardGet(Net::QueueType::Sync));
    Send<Net::Api::QuestGetChapter>();
    Send<Net::Api::InfoGetHomeData>();
    WaitForNetwork();
  }
  void OpenTab(const std::string& tab) {
    OpenApp(SceneId::ScenePhone);
    driver.Tap(tab);
    WaitForNetwork();
  }
  void SearchFor(const std::string& friendId) {
    driver.Tap("Code");
    driver.Type(friendId);
    driver.Tap("SearchPage/Bar/Search");
    WaitForNetwork();
  }
  void RequestFriend(const std::string& friendId) {
    SearchFor(friendId);
    driver.Tap("Request");
    driver.WaitFor(ByText("Requested"));
  }
  std::string ShownId() { return Find<Text>("MyId")->text; }
  /// The network layer's dialog for a request that the server refused, answered.
  void AnswerFailure() {
    driver.WaitFor(ByText("Connection failed"));
    driver.Tap(ByText("Retry"));
    driver.WaitUntilGone(ByText("Connection failed"));
    // Until the dialog's shade has gone too.
    driver.Seconds(0.5f);
  }
  /// The client's cache holds a reply of that request that went through, as after an earlier tap.
  template <class Request>
  void CacheSuccess(std::function<void(typename Request::ResponseData&)> fill) {
    typename Request::ResponseData reply;
    reply.api_status.api_status = ToInt(Net::AppStatus::Success);
    fill(reply);
    server.Fail(std::string(Request::kPath), Fault::Reply(ToJson(reply)));
    Send<Request>();
  }
  int MyAp() { return ServerCount(devserver::kApItemId); }
};

TEST_F(FriendTabTest, TwoPlayersBecomeFriendsByTapsAndOneReceivesTheOthersAp) {
  OpenTab("SearchTab");
  const std::string aliceId = ShownId();
  ASSERT_FALSE(aliceId.empty());

  Relaunch();
  LogInAs("bob's device");
  const int bob = Net::NetworkManager::PlayerId();
  OpenTab("SearchTab");
  RequestFriend(aliceId);
  Shot("friends_requested");

  Relaunch();
  LogIn();
  OpenApp(SceneId::ScenePhone);
  // The find tab counts the requests not yet seen; opening them counts them as seen.
  driver.WaitFor("SearchTab/Badge");
  driver.Tap("SearchTab");
  driver.Tap("AwaitingTab");
  driver.WaitUntilGone("SearchTab/Badge");
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/viewRequestCount"), 1);
  driver.Seconds(0.5f);
  Shot("friends_request_waiting");
  driver.Tap(ByText("Accept"));
  driver.WaitFor(ByText("No one is waiting for an answer."));
  driver.WaitUntilGone("AwaitingTab/Badge");
  driver.Tap("FriendsTab");
  // The friend list is fetched again after the approval; the new friend tells when they were
  // last seen, and the header's friend counter, which the bar keeps hidden, is written anew.
  driver.WaitFor(ByText("Lamps, ladders and late rehearsals."));
  EXPECT_TRUE(driver.IsVisible(ByText("Last seen 0 h ago")));
  const Ref<Transform> friendNum =
      GameObject::Find("Phone")->transform()->Find("Header/Bar/FriendNum");
  EXPECT_FALSE(friendNum->gameObject()->activeInHierarchy());
  EXPECT_TRUE(friendNum->Find("Count")->GetComponent<Text>()->text.starts_with("1/"));
  // Both at one level, the player keeps first place and the new friend wears the second medal.
  EXPECT_TRUE(driver.IsVisible(fmt::format("Friend{}/Rank/Silver", bob)));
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
  driver.Tap("FriendsTab");
  // Bob keeps the gift without returning one; the choice is kept on the device.
  driver.Tap("AutoSend/Switch");
  EXPECT_FALSE(TAVRO::Data::SaveData::Instance().userData.bAutoSendAp);
  driver.Tap("Receive");
  driver.WaitFor(ByText("AP received today: 1/30"));
  EXPECT_FALSE(driver.IsVisible("FriendsTab/Badge"));
  EXPECT_EQ(MyAp(), apBefore + 1);
  Shot("friends_received");

  // Removing a friend asks first; keeping them, by the button or the back key, sends nothing.
  driver.Tap("Friend1/Delete");
  driver.WaitFor(ByText("Remove this player from your friends?"));
  driver.WaitFor("Modal_FriendDelete/Friend/Avatar/Icon");
  EXPECT_FALSE(driver.IsVisible("Modal_FriendDelete/Friend/Avatar/Default"));
  driver.Seconds(0.5f);
  Shot("friends_delete_dialog");
  driver.Tap(ByText("Keep"));
  driver.WaitUntilGone(ByText("Remove this player from your friends?"));
  driver.Tap("Friend1/Delete");
  driver.WaitFor(ByText("Remove this player from your friends?"));
  driver.Seconds(0.5f);
  driver.Back();
  driver.WaitUntilGone(ByText("Remove this player from your friends?"));
  // A tap beside the dialog keeps them too, with the cancel sound.
  driver.Tap("Friend1/Delete");
  driver.WaitFor(ByText("Remove this player from your friends?"));
  driver.Seconds(0.5f);
  driver.TapAt({60, 60});
  EXPECT_TRUE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::Cancel));
  driver.WaitUntilGone(ByText("Remove this player from your friends?"));
  EXPECT_EQ(server.Count("user/deleteFriend"), 0);
  driver.Tap("Friend1/Delete");
  driver.Tap(ByText("Remove"));
  driver.WaitUntilGone("Friend1");
  EXPECT_EQ(server.Count("user/deleteFriend"), 1);
}

// Another player's name and greeting, markup and all, are drawn as their letters on the rows.
TEST_F(FriendTabTest, APlayersNameAndGreetingWithMarkupAreDrawnAsTheirLetters) {
  OpenTab("SearchTab");
  const std::string aliceId = ShownId();
  OnServer([](devserver::Call& call) {
    auto& user = call.Get<devserver::Profile>().user;
    user.name = "<size=300>Big</size>";
    user.introduction = "<color=#ff0000>Hi</color>";
  });
  Relaunch();
  LogInAs("bob's device");
  OpenTab("SearchTab");
  SearchFor(aliceId);
  driver.WaitFor("Request");
  std::vector<std::string> shown;
  for (const Ref<Text>& text :
       GameObject::Find("Request")->transform()->parent()->GetComponentsInChildren<Text>())
    shown.push_back(text->PlainText());
  EXPECT_THAT(shown, testing::IsSupersetOf({testing::StartsWith("<size=300>"),
                                            testing::StartsWith("<color=#ff0000>")}));
  Shot("friends_markup_name");
}

TEST_F(FriendTabTest, ADeclinedRequestLeavesBothListsAndTheAskerMayAskAgain) {
  OpenTab("SearchTab");
  const std::string aliceId = ShownId();
  Relaunch();
  LogInAs("bob's device");
  const int bob = Net::NetworkManager::PlayerId();
  OpenTab("SearchTab");
  RequestFriend(aliceId);

  Relaunch();
  LogIn();
  OpenTab("SearchTab");
  driver.Tap("AwaitingTab");
  const std::string row = fmt::format("Request{}", bob);
  driver.WaitFor(row);
  driver.Tap(row + "/Reject");
  driver.WaitUntilGone(row);
  EXPECT_EQ(server.Count("user/rejectionFriend"), 1);
  EXPECT_EQ(server.Count("user/addFriend"), 0);
  driver.Tap("FriendsTab");
  EXPECT_FALSE(driver.IsVisible(fmt::format("Friend{}", bob)));

  Relaunch();
  LogInAs("bob's device");
  OpenTab("SearchTab");
  SearchFor(aliceId);
  driver.WaitFor(ByText("Request"));
  EXPECT_FALSE(driver.IsVisible(ByText("Requested")));
}

TEST_F(FriendTabTest, AFriendIdTakesTenLettersOrDigitsAndClearingASearchBringsBackTheSuggestions) {
  OpenTab("SearchTab");
  EXPECT_FALSE(driver.IsVisible("SearchPage/Bar/Clear"));
  driver.Tap("Code");
  driver.Type("AB-CD EF!GHIJKL");
  EXPECT_EQ(Find<engine::InputField>("Code")->text(), "ABCDEFGHIJ");
  EXPECT_TRUE(driver.IsVisible("SearchPage/Bar/Clear"));
  const int before = server.Count("user/searchFriend");
  driver.Tap("SearchPage/Bar/Search");
  driver.WaitFor(ByText("No player has that ID."));
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/searchFriend"), before + 1);
  // Cleared after a search by ID, the list is the server's suggestions again.
  driver.Tap("SearchPage/Bar/Clear");
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/searchFriend"), before + 2);
  EXPECT_EQ(Find<engine::InputField>("Code")->text(), "");
  EXPECT_FALSE(driver.IsVisible("SearchPage/Bar/Search"));
}

// A friend tab shown during the friend lesson waits for the lesson to end, then holds the screen
// under the loading overlay until its list has come.
struct LessonTab {
  const char* tab;
  const char* list;
  const char* shown;
};

class FriendLessonTest : public FriendTabTest, public testing::WithParamInterface<LessonTab> {};

TEST_P(FriendLessonTest, TheTabHoldsTheScreenUntilItsListHasComeOnlyAfterTheLesson) {
  using TAVRO::Common::Loading::LoadingManager;
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  TutorialManager::SetTutorialStep(Net::TutorialType::Friend, TutorialStep::Start, false);
  server.Fail(GetParam().list, Fault::Stall());
  OpenApp(SceneId::ScenePhone);
  driver.Tap(GetParam().tab);
  driver.WaitFor("Modal_Tutorial/Card/Right");
  EXPECT_FALSE(LoadingManager::IsViewSimpleLoading()) << "the lesson is not held up";
  driver.Seconds(0.5f);
  Shot(fmt::format("friends_lesson_{}", GetParam().tab));
  driver.Tap("Modal_Tutorial/Card/Right");
  driver.Seconds(0.5f);
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  driver.Frames(3);
  EXPECT_TRUE(LoadingManager::IsViewSimpleLoading());
  server.Recover();
  WaitForNetwork();
  driver.WaitUntil([] { return !LoadingManager::IsViewSimple(); }, "the overlay to go");
  EXPECT_TRUE(driver.IsVisible(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Tabs, FriendLessonTest,
                         testing::Values(LessonTab{"SearchTab", "user/searchFriend", "MyId"},
                                         LessonTab{"FriendsTab", "user/getFriendList",
                                                   "FriendListFooter"}),
                         [](const auto& info) { return std::string(info.param.tab); });

TEST_F(FriendTabTest, TheInvitationSharesTheServersPictureOnceForTwoQuickTaps) {
  OpenTab("InviteTab");
  driver.WaitFor(ByText("Invite your friends"));
  Shot("friends_invite");
  using OrbisUtil::Share::Share;
  const Path before = Share::LastShared();
  // The second tap lands while the picture is still on its way.
  const Vec2 share = driver.Locate("Share");
  server.Fail("General_img/", Fault::Stall());
  driver.TapAt(share);
  driver.TapAt(share);
  server.Recover();
  driver.WaitUntil([&] { return Share::LastShared() != before; }, "the share");
  WaitForNetwork();
  EXPECT_EQ(server.Count("user/share"), 1);
  // The picture cache's copy is deciphered into a plain picture beside it before it is shared.
  const Path shared = Share::LastShared();
  ASSERT_FALSE(shared.empty());
  const auto bytes = ReadFile(shared);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(1, 3), "PNG");
  // The cache keeps its files without an extension; the shared copy is named as the picture it is.
  EXPECT_EQ(shared.extension(), ".png");
  // The plain copy lies beside the picture cache's, under its name.
  const std::string image = TAVRO::Data::ServerSettingManager::GetTextValue(
      TAVRO::Network::ServerSettingType::ShareImage);
  const Path cached = OrbisUtil::GeneralImageManager::CacheFileOf(image);
  EXPECT_TRUE(std::filesystem::exists(cached));
  EXPECT_TRUE(std::filesystem::exists(
      TAVRO::Phone::FriendInvite::InviteViewController::SharePathOf(cached)));
  // A picture named without an extension keeps its name as it is, "_share" added.
  EXPECT_EQ(TAVRO::Phone::FriendInvite::InviteViewController::SharePathOf(cached.parent_path() /
                                                                          "banner"),
            cached.parent_path() / "banner_share");
}

// A refusal shows the failure dialog and changes nothing on the screen, though the cache still
// holds the last request of that kind that went through.
TEST_F(FriendTabTest, ARefusedRequestOrAnswerLeavesItsRowAsItWas) {
  CacheSuccess<Net::Api::UserAddFriend>(
      [](auto& reply) { reply.friend_add_result->result = ToInt(Net::FriendAddResult::Success); });
  CacheSuccess<Net::Api::UserRequestFriend>([](auto& reply) {
    reply.friend_request_result->result = ToInt(Net::FriendRequestResult::Success);
  });
  // A player the server does not know, on both lists: every answer about them is refused.
  constexpr int kGone = 424242;
  Net::Api::UserAwaitingApprovalFriend::ResponseData listed;
  listed.api_status.api_status = ToInt(Net::AppStatus::Success);
  auto row = MakeShared<Net::Response::Friend::List>();
  row->id = kGone;
  row->name = "Wren";
  listed.friend_->list.Add(row);
  server.Fail("user/awaitingApprovalFriend", Fault::Reply(ToJson(listed)), TestServer::kAlways);
  server.Fail("user/searchFriend", Fault::Reply(ToJson(listed)), TestServer::kAlways);
  OpenTab("SearchTab");

  driver.Tap(fmt::format("Player{}/Request", kGone));
  AnswerFailure();
  EXPECT_TRUE(driver.IsTappable(fmt::format("Player{}/Request", kGone)));
  EXPECT_FALSE(driver.IsVisible(ByText("Requested")));

  driver.Tap("AwaitingTab");
  const std::string request = fmt::format("Request{}", kGone);
  for (const char* answer : {"Approve", "Reject"}) {
    SCOPED_TRACE(answer);
    driver.Tap(request + "/" + answer);
    AnswerFailure();
    driver.Frames(3);
    EXPECT_TRUE(driver.IsVisible(request));
    EXPECT_FALSE(driver.IsVisible(ByText("You are now friends.")));
  }
  EXPECT_FALSE(driver.IsVisible(ByText("No one is waiting for an answer.")));
}

// A refused search by ID or a refused removal is told by the failure dialog; the search page keeps
// its list, and the friend stays, to be removed again.
TEST_F(FriendTabTest, ARefusedSearchOrRemovalLeavesTheListsAsTheyWere) {
  constexpr int kGone = 424242;
  Net::Api::UserGetFriendList::ResponseData listed;
  listed.api_status.api_status = ToInt(Net::AppStatus::Success);
  auto row = MakeShared<Net::Response::Friend::List>();
  row->id = kGone;
  row->name = "Wren";
  row->sort_no = 2;
  listed.friend_->list.Add(row);
  server.Fail("user/getFriendList", Fault::Reply(ToJson(listed)), TestServer::kAlways);
  OpenTab("FriendsTab");
  const std::string remove = fmt::format("Friend{}/Delete", kGone);
  driver.Tap(remove);
  driver.Tap(ByText("Remove"));
  AnswerFailure();
  EXPECT_TRUE(driver.IsVisible(fmt::format("Friend{}", kGone)));
  driver.Tap(remove);
  driver.WaitFor(ByText("Remove this player from your friends?"));
  driver.Tap(ByText("Keep"));
  driver.WaitUntilGone(ByText("Remove this player from your friends?"));

  driver.Tap("SearchTab");
  WaitForNetwork();
  const int shown = static_cast<int>(
      Find<Transform>("SearchPage")->GetComponentsInChildren<FriendSearchAddItemUI>().size());
  server.Fail("user/searchFriend", Fault::Status(Net::AppStatus::Ignore));
  SearchFor("ABCDEFGHIJ");
  AnswerFailure();
  EXPECT_FALSE(driver.IsVisible(ByText("No player has that ID.")));
  EXPECT_EQ(
      static_cast<int>(
          Find<Transform>("SearchPage")->GetComponentsInChildren<FriendSearchAddItemUI>().size()),
      shown);
}

// A gift is toasted only once the server has taken it; a refused one shows the failure dialog.
TEST_F(FriendTabTest, AnApGiftIsToastedOnlyWhenTheServerTookIt) {
  using TAVRO::Phone::FriendList::FriendListSetting;
  OpenTab("FriendsTab");
  const struct {
    const char* operation;
    std::function<void()> start;
    const char* toast;
  } cases[] = {
      {"user/sendFriendAp", [] { FriendListSetting::SendApCtrl().SendAp(7, nullptr); }, "AP sent."},
      {"user/sendFriendAp",
       [] {
         FriendListSetting::SendApCtrl().SendGroupAp({7, 8}, nullptr);
       },
       "AP sent to your friends."},
      {"user/getFriendAp", [] { FriendListSetting::ReceiveApCtrl().ReceiveAp(false, nullptr); },
       "AP received."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    server.Fail(c.operation, Fault::Status(Net::AppStatus::Ignore));
    c.start();
    AnswerFailure();
    driver.Frames(3);
    EXPECT_FALSE(driver.IsVisible(ByText(c.toast)));
    c.start();
    driver.WaitFor(ByText(c.toast));
    driver.WaitUntilGone(ByText(c.toast));
  }
}

}  // namespace

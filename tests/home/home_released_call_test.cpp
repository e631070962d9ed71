/*
 * Follows a call that the server releases to the player along two paths: taken in a list on
 * entering the home from the title, or taken singly while the home is already shown. ReleaseCall
 * puts the call into the dev server's state, and the tests then compare the requests the server
 * received with what the screen shows.
 */
#include <gmock/gmock.h>

#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "devserver/operations/home_calls.h"
#include "home/scene/scene_home.h"
#include "net/api/character.h"
#include "net/api/notice.h"
#include "tests/home/home_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Network::ToastType;
using TAVRO::Network::Api::CharacterSelectCollection;

/// The sample's call from Aurend.
constexpr int kCall = 60101;

class HomeReleasedCallTest : public HomeTest {
 protected:
  void ReleaseCall() {
    OnServer([](devserver::Call& call) {
      call.Get<devserver::ReleasedCalls>().list.Add(MakeShared<devserver::ReleasedCalls::Released>(
          {.collection_id = kCall, .release_datetime = "2020-01-01 00:00:00 +00:00"}));
    });
  }
  // Raised on the phone's notification area, which tells the server, or held until it exists.
  int PhoneNotices() {
    // Requests under way have to arrive before counting, or a notice could be missing from both
    // places. The pending notices and the sent ones are then added up, so the result does not
    // depend on whether the notification area exists yet.
    WaitForNetwork();
    const auto isPhone = [](ToastType type) { return type == ToastType::Phone; };
    int count = static_cast<int>(std::ranges::count_if(
        TAVRO::NoticeWidManager::Pending(), [&](const auto& n) { return isPhone(n.toastType); }));
    for (const TestServer::Received& sent : server.received("info/setToast")) {
      const auto body = FromJson<TAVRO::Network::Api::InfoSetToast::PostData>(sent.json);
      count += isPhone(static_cast<ToastType>(body->toast_type));
    }
    return count;
  }
};

TEST_F(HomeReleasedCallTest, FromTheTitleTheReleasedCallsAreTakenTogetherWithANotice) {
  ReachTitle();
  // The release must be on the server before GameStart is tapped, so that entering the home
  // already finds it.
  ReleaseCall();
  driver.Tap("GameStart");
  // The call is his own: he is away to make it, and a note stands in his place.
  driver.WaitUntil(
      [&] { return driver.IsVisible("CharaNone") && !driver.IsVisible("LockScreen/LockTime"); },
      "the home without him");
  // Checked while he is still away: the greeting belongs to his return, which LastReaction
  // confirms further down.
  EXPECT_FALSE(HomeChara::CharacterManager::IsPlayingReaction());
  driver.Seconds(0.5f);
  Shot("home_chara_away");
  WaitForHome();
  EXPECT_FALSE(driver.IsVisible("CharaNone"));
  ASSERT_EQ(server.Count("character/selectCollection"), 1);
  // Calls taken together are sent as collection_id 0 with a filled list. The call loop in the next
  // test sends the reverse: the call's id and an empty list.
  const auto body = server.LastBody<CharacterSelectCollection>();
  EXPECT_EQ(body.collection_id, 0);
  ASSERT_EQ(body.collection->size(), 1u);
  EXPECT_EQ((*body.collection)[0].id, kCall);
  EXPECT_EQ(PhoneNotices(), 1);
  EXPECT_EQ(Character()->LastReaction(), "returned_and_chara")
      << "he greets on coming back, once the calls are taken";
  OnServer([](devserver::Call& call) {
    EXPECT_TRUE(call.Get<devserver::ReleasedCalls>().list.empty()) << "the server let it go";
  });
  driver.Seconds(2);
  EXPECT_EQ(server.Count("character/selectCollection"), 1) << "the call loop offers it no more";
}

TEST_F(HomeReleasedCallTest, ACallReleasedWhileTheHomeIsShownIsTakenByTheCallLoop) {
  ReachHome();
  WaitForSilence();
  ReleaseCall();
  // Any reply brings the release; the home data is one.
  SceneManager::StartCoroutineByInstance(TAVRO::SceneHome::SceneHome::CallGetHomeDataApi());
  // This wait ends as soon as the request is counted. The network wait after it lets the requests
  // that follow, such as character/getPhone, come in before they are counted too.
  driver.WaitUntil([&] { return server.Count("character/selectCollection") == 1; }, "the call");
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<CharacterSelectCollection>().collection_id, kCall);
  EXPECT_TRUE(server.LastBody<CharacterSelectCollection>().collection->empty()) << "none by list";
  EXPECT_GE(server.Count("character/getPhone"), 2) << "the phone history lacked the call";
  driver.WaitFor(ByText("Incoming call"));
  driver.Seconds(0.5f);
  Shot("home_incoming_call");
  const std::string callBilling = "Phone_Call_Root(Clone)/Billing";
  EXPECT_TRUE(driver.IsVisible(callBilling)) << "the paid currency stays in sight while it rings";
  // The billing display is looked for again after the tap, as it must be there both while the call
  // rings and once it is answered.
  driver.Tap("Handset/Buttons/Answer");
  driver.WaitFor(callBilling);
}

}  // namespace

/*
 * Checks how a starting home deals with phone calls that have come out and with a touch visit on
 * offer. Coming from the title it takes the calls together and silently; coming back from an app
 * it takes them singly, and each rings. The helpers change only the server's data, so they must
 * run before the request whose reply is to carry the change. The received requests are forgotten
 * just before the step under test, so that the counts cover that step alone.
 */
#include <gmock/gmock.h>

#include "core/app/app_scene_base.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "devserver/operations/home_calls.h"
#include "devserver/player/play_saves.h"
#include "home/scene/scene_home.h"
#include "net/api/character.h"
#include "net/api/home.h"
#include "net/api/notice.h"
#include "tests/home/home_test.h"

namespace HomeStartCallsTest {

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Network::ToastType;
using TAVRO::Network::Api::CharacterSelectCollection;

/// Three calls of the company: Aurend's, his second, and Corvash's.
const std::vector<int> kCalls = {60101, 60102, 60201};
/// A touch visit of Aurend.
constexpr int kSuggestion = 101;

class HomeStartCallsTest : public HomeTest {
 protected:
  void SetUp() override { WritePhoneApp(); }

  void ReleaseCalls() {
    OnServer([](devserver::Call& call) {
      // One entry for each id, in the order of kCalls, which the tests later expect back. The
      // release time lies in the past, so the calls are out at once.
      for (const int id : kCalls) {
        call.Get<devserver::ReleasedCalls>().list.Add(
            MakeShared<devserver::ReleasedCalls::Released>(
                {.collection_id = id, .release_datetime = "2020-01-01 00:00:00 +00:00"}));
      }
    });
  }

  void OfferTouchVisit() {
    OnServer([](devserver::Call& call) {
      call.Get<devserver::PlaySaves>().startSuggestionId = kSuggestion;
    });
  }

  // A phone notice is either still pending in the client or already reported to the server,
  // depending on timing, so both places are added up. The network has to rest first, or a report
  // under way would be missed.
  int PhoneNoticesRaised() {
    WaitForNetwork();
    int count = static_cast<int>(std::ranges::count_if(
        TAVRO::NoticeWidManager::Pending(),
        [](const auto& notice) { return notice.toastType == ToastType::Phone; }));
    for (const TestServer::Received& sent : server.received("info/setToast")) {
      const auto body = FromJson<TAVRO::Network::Api::InfoSetToast::PostData>(sent.json);
      // The comparison adds 1 for a phone notice and 0 for another type.
      count += static_cast<ToastType>(body->toast_type) == ToastType::Phone;
    }
    return count;
  }

  std::vector<int> SelectedOneByOne() {
    std::vector<int> ids;
    for (const TestServer::Received& sent : server.received("character/selectCollection")) {
      const auto body = FromJson<CharacterSelectCollection::PostData>(sent.json);
      // Looks at the raw text to make sure the list is sent, and sent empty: a call taken singly
      // goes in collection_id alone.
      EXPECT_TRUE(Contains(sent.json, R"("collection":[])")) << sent.json;
      ids.push_back(body->collection_id);
    }
    return ids;
  }
};

TEST_F(HomeStartCallsTest, FromTheTitleThreeCallsAreTakenInOneRequestWithOneNoticeAndNoRing) {
  ReachTitle();
  ReleaseCalls();
  // Drops what reaching the title sent; the counts below begin with the tap.
  server.ForgetReceived();
  driver.Tap("GameStart");
  WaitForHome();
  WaitForNetwork();
  ASSERT_EQ(server.Count("character/selectCollection"), 1);
  const auto body = server.LastBody<CharacterSelectCollection>();
  // The joint form of the request: the single id stays 0 and the list carries all three.
  EXPECT_EQ(body.collection_id, 0);
  std::vector<int> ids;
  for (const auto& entry : *body.collection) ids.push_back(entry.id);
  EXPECT_EQ(ids, kCalls);
  EXPECT_EQ(PhoneNoticesRaised(), 1);
  EXPECT_FALSE(driver.IsVisible(ByText("Incoming call")));
  // Time for a late ring to show itself, or for a second request to go out.
  driver.Seconds(2);
  EXPECT_FALSE(driver.IsVisible(ByText("Incoming call"))) << "the calls were only taken";
  EXPECT_EQ(server.Count("character/selectCollection"), 1);
}

TEST_F(HomeStartCallsTest, OnALaterEntryEachCallIsTakenAndRingsInTurn) {
  // The home is entered once with no calls out, so that the return from the app is the later
  // entry.
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("PhoneTitle");
  WaitForSilence();
  // The calls come out while the player is in the app; the next reply brings them. A touch visit
  // is offered too.
  ReleaseCalls();
  OfferTouchVisit();
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  // After the send, so that its request is not counted with those of the return.
  server.ForgetReceived();
  driver.Back();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); }, "the app to close");
  for (size_t ring = 0; ring < kCalls.size(); ++ring) {
    driver.WaitFor(ByText("Incoming call"));
    // One request at the first ring, two at the second, three at the third. Taking all of them up
    // front would give 3 at once.
    EXPECT_EQ(SelectedOneByOne().size(), ring + 1) << "each call is taken as it rings";
    EXPECT_FALSE(driver.IsVisible("SkinshipIcon")) << "he is away making his call";
    if (ring == 0) {
      driver.Seconds(0.5f);
      Shot("home_start_call_rings");
    }
    driver.Tap("Ignore");
    // Without this wait the next round could find the text of the call that is just ending.
    driver.WaitUntil([] { return !GameObject::Find("Phone_Call_Root(Clone)"); }, "the call to end");
  }
  WaitForHome();
  EXPECT_EQ(Character()->LastReaction(), "returned_and_chara");
  EXPECT_TRUE(driver.IsVisible("SkinshipIcon")) << "the visit waits for him, now he is back";
  EXPECT_EQ(SelectedOneByOne(), kCalls) << "in the order of the list";
  EXPECT_GE(server.Count("character/getPhone"), 1) << "the history lacked them";
  driver.Seconds(2);
  EXPECT_FALSE(driver.IsVisible(ByText("Incoming call")));
  EXPECT_EQ(server.Count("character/selectCollection"), 3) << "the call loop offers none again";
}

// A touch visit offered while the player is in an app shows its icon when the home is back.
TEST_F(HomeStartCallsTest, APendingTouchVisitShowsItsIconAfterTheRefresh) {
  ReachHome();
  WaitForSilence();
  // The icon is absent before the offer, so its showing at the end comes from the offer.
  EXPECT_FALSE(driver.IsVisible("SkinshipIcon"));
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("PhoneTitle");
  // No calls are released here, so nothing rings on the return and the icon can be checked as soon
  // as the home is back.
  OfferTouchVisit();
  Send<TAVRO::Network::Api::InfoGetHomeData>();
  WaitForSilence();
  driver.Back();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::ScenePhone); }, "the app to close");
  WaitForHome();
  EXPECT_TRUE(driver.IsVisible("SkinshipIcon")) << "the refresh hid it, and shows it again";
}

// A refresh in the background turns the notice button back on only where nothing covers it.
TEST_F(HomeStartCallsTest, ABackgroundRefreshLeavesTheNoticeButtonOffUnderTheEventList) {
  using TAVRO::NoticeWidManager;
  using TAVRO::SceneHome::SceneHome;
  ReachHome();
  WaitForSilence();
  // The same steps on one home, with only the event list differing: open, the button must stay
  // off; closed, it must come back on.
  for (const bool listOpen : {true, false}) {
    TAVRO::SceneHome::HomeSystem::SetViewEventList(listOpen);
    // Switched off by hand in both rounds, so that an enabled button at the end can only have been
    // turned on afterwards.
    NoticeWidManager::SetEnable(false);
    Start(SceneHome::CallApiByStartHome(false));
    WaitForNetwork();
    SceneHome::SetEnableIconCheck(true);
    driver.Frames(4);
    EXPECT_EQ(NoticeWidManager::Enable(), !listOpen) << "event list open: " << listOpen;
  }
  TAVRO::SceneHome::HomeSystem::SetViewEventList(false);
}

}  // namespace
}  // namespace HomeStartCallsTest

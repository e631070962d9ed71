// Collecting finished jobs by taps: the finish presentation, the result dialog, the jobs it opens,
// the story a job may tell, and a start the server refuses.
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "data/characters/character_manager.h"
#include "devserver/player/wallet.h"
#include "engine/ui/graphics/screen_space.h"
#include "jobs/member/member_list_ui.h"
#include "tests/jobs/jobs_test.h"

namespace JobsTest {
namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneJOBS::UI::MemberList::MemberListUI;

/// A story the master data does not hold.
constexpr int kUnknownStory = 999999;

class JobsCollectTest : public JobsTest {
 protected:
  /// Sends `charas` to `jobId` through the details.
  void SendOut(int jobId, std::vector<int> charas) {
    OpenDetails(jobId);
    for (size_t i = 0; i < charas.size(); ++i) ChooseFor(fmt::format("Place{}", i + 1), charas[i]);
    Start();
  }

  void WaitUntilDone(int jobId) {
    driver.WaitUntil([jobId] { return Bubble(jobId)->Status() == Status::EndWork; },
                     "the job's end");
  }

  /// Until the result's close button shows.
  void Collect(int jobId) {
    server.ForgetReceived();
    TapBubble(jobId);
    WaitForResultClose();
  }

  void CloseResult() {
    driver.Tap("JobResultModal/Sheet/CloseRoot/Close");
    driver.WaitUntil([] { return !JobResultModal::Instance()->gameObject()->activeInHierarchy(); },
                     "the result to close");
  }

  /// The work slots' icons that show a finished job, by the character in them.
  static std::vector<int> FinishedSlots() {
    std::vector<int> ids;
    for (const auto& icon : MemberListUI::Instance()->MembarIcons()) {
      if (icon->IsFinished()) ids.push_back(icon->CharaID());
    }
    return ids;
  }

  /// The game again from the title, and the jobs app.
  void RelaunchToJobs() {
    Relaunch();
    TapTitle();
    WaitForHome();
    SettleHome();
    OpenJobs();
  }

  void EndOnServer(int jobId) {
    OnServer([jobId](devserver::Call& call) {
      for (const auto& row : call.Get<devserver::Jobs>().list) {
        if (row->job_id == jobId) row->end = call.now.AddSeconds(-1).ToString();
      }
    });
  }

  /// The rehearsal open, as if the lamps had been polished twice.
  void OpenRehearsal() {
    OnServer([](devserver::Call& call) {
      for (const auto& row : call.Get<devserver::Jobs>().list) {
        if (row->job_id == kRehearsal) row->is_open = 1;
      }
    });
    JobDataManager::GetJob(kRehearsal)->Data->is_open = 1;
  }

  void SetDoneOnServer(int jobId, int count) {
    OnServer([jobId, count](devserver::Call& call) {
      for (const auto& row : call.Get<devserver::Jobs>().list) {
        if (row->job_id == jobId) row->count = count;
      }
    });
  }
};

TEST_F(JobsCollectTest, AFinishedJobIsCollectedWithItsPayCountedUpAndTheJobsItOpensUnlockInTurn) {
  ReachHomeForJobs();
  ScaleJobTime(0);
  SetDoneOnServer(kLamps, 1);
  JobDataManager::GetJob(kLamps)->Data->count = 1;
  OpenJobs();
  const int bondBefore = TAVRO::Data::CharacterManager::GetById(kAurend)->Lp();
  SendOut(kLamps, {kAurend, kCorvash});
  WaitUntilDone(kLamps);
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible(ByText("Done!")));
  EXPECT_TRUE(Bubble(kLamps)->IsFinishWork());
  EXPECT_THAT(FinishedSlots(), testing::UnorderedElementsAre(kAurend, kCorvash));
  Shot("jobs_finished");

  Collect(kLamps);
  EXPECT_EQ(server.Count("info/receiveJob"), 1);
  EXPECT_EQ(server.LastBody<Api::InfoReceiveJob>().job_id, kLamps);
  EXPECT_TRUE(driver.IsVisible(ByText("600"))) << "two at 300, counted up";
  EXPECT_EQ(JobResultModal::Instance()->RewardItems().size(), 1u) << "the lamp oil, not the pay";
  EXPECT_GT(TAVRO::Data::CharacterManager::GetById(kAurend)->Lp(), bondBefore);
  // The bond popup at the top of the screen leaves the dialog's title clear.
  const Ref<GameObject> bond = GameObject::Find("RelationInfo");
  ASSERT_TRUE(bond);
  const Rect popup = engine::ScreenRect(*bond->transform()->Find("Toast"));
  const Rect title =
      engine::ScreenRect(*JobResultModal::Instance()->transform()->Find("Sheet/Ribbon"));
  EXPECT_FALSE(popup.Overlaps(title))
      << "the popup's bottom at " << popup.y << ", the title's top at " << title.y + title.height;
  Shot("jobs_result");

  CloseResult();
  driver.WaitFor(ByText("A new job is open!"));
  driver.WaitUntil([] { return Mark(kRehearsal)->IsOpen() && EventSystemInstance::Enabled(); },
                   "the rehearsal to unlock");
  EXPECT_FALSE(JobDataManager::CurrentResult()) << "the result is dropped once shown";
  EXPECT_EQ(Bubble(kLamps)->Status(), Status::Wait) << "collected";
  EXPECT_THAT(FinishedSlots(), testing::IsEmpty());
  Shot("jobs_unlocked");
}

// The job, its end and its pay live on the server: a restart at any point finds them there.
TEST_F(JobsCollectTest, ARestartMidJobMidCollectOrWithTheResultOpenLosesNothing) {
  ReachJobs();
  SendOut(kBoxOffice, {kCorvash});
  RelaunchToJobs();
  EXPECT_EQ(Bubble(kBoxOffice)->Status(), Status::Working) << "still at work after the restart";
  EXPECT_THAT(Bubble(kBoxOffice)->CharaIDs(), ElementsAre(kCorvash));

  // The reply to the collect is lost on the way: the pay was made all the same.
  EndOnServer(kBoxOffice);
  RelaunchToJobs();
  WaitUntilDone(kBoxOffice);
  const int coinsBefore = ServerCount(devserver::kCoinItemId);
  server.Fail("info/receiveJob", Fault::Cut());
  TapBubble(kBoxOffice);
  WaitForNetwork();
  RelaunchToJobs();
  EXPECT_GT(ServerCount(devserver::kCoinItemId), coinsBefore);
  EXPECT_EQ(Bubble(kBoxOffice)->Status(), Status::Wait) << "collected once, on the server";

  // Again, with the crew it suggests, and the game is left while the result shows.
  OpenDetails(kBoxOffice);
  EXPECT_THAT(Places(), ElementsAre(kCorvash, 0)) << "the last crew";
  Start();
  EndOnServer(kBoxOffice);
  RelaunchToJobs();
  WaitUntilDone(kBoxOffice);
  const int coinsBeforeResult = ServerCount(devserver::kCoinItemId);
  Collect(kBoxOffice);
  RelaunchToJobs();
  EXPECT_GT(ServerCount(devserver::kCoinItemId), coinsBeforeResult);
  EXPECT_EQ(Bubble(kBoxOffice)->Status(), Status::Wait);
  EXPECT_EQ(JobDataManager::GetJob(kBoxOffice)->JobCount(), 2);
  EXPECT_FALSE(JobResultModal::Instance()->gameObject()->activeInHierarchy());
}

TEST_F(JobsCollectTest, AJobWithAStoryAnnouncesItPlaysItAndComesBackToItsResult) {
  ReachHomeForJobs();
  ScaleJobTime(0);
  OpenJobs();
  SendOut(kSupperStall, {kCorvash});
  WaitUntilDone(kSupperStall);
  TapBubble(kSupperStall);
  driver.WaitFor(ByText("Something happened at work…"));
  driver.Seconds(0.3f);
  Shot("jobs_event_notice");
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story");
  for (int taps = 0; taps < 60 && SceneManager::IsLoaded(SceneId::SceneAdv); ++taps) {
    driver.TapAt({960, 620});
    driver.Seconds(0.5f);
  }
  driver.WaitUntil([] { return SceneJOBS::Instance() && JobResultModal::Instance(); },
                   "the jobs app again");
  WaitForResultClose();
  EXPECT_TRUE(driver.IsVisible(ByText("Pay day")));
}

// The grand rehearsal pays 900 to each of three, with two items besides.
TEST_F(JobsCollectTest, ThePayCountsUpInSevenTenthsOfASecondOnceTheItemsHaveComeIn) {
  ReachHomeForJobs();
  ScaleJobTime(0);
  OpenRehearsal();
  OpenJobs();
  SendOut(kRehearsal, {kAurend, kCorvash, kDelmire});
  WaitUntilDone(kRehearsal);
  TapBubble(kRehearsal);
  driver.WaitUntil([] { return JobResultModal::Instance()->gameObject()->activeInHierarchy(); },
                   "the result");
  const Ref<Text> coins =
      JobResultModal::Instance()->transform()->Find("Sheet/Coin/Coins")->GetComponent<Text>();
  const std::string before = coins->text;
  int started = -1, ended = -1;
  bool grouped = false;
  for (int frame = 0; frame < 600 && ended < 0; ++frame) {
    driver.Frames(1);
    if (started < 0 && coins->text != before) {
      started = frame;
      EXPECT_EQ(JobResultModal::Instance()->RewardItems().size(), 2u) << "in before the pay";
    }
    if (coins->text == "2,700") ended = frame;
    grouped = grouped || (ended < 0 && coins->text.find(',') != std::string::npos);
  }
  ASSERT_GE(started, 0);
  ASSERT_GE(ended, 0) << coins->text;
  EXPECT_NEAR(static_cast<float>(ended - started) / 60, 0.7f, 3.0f / 60);
  EXPECT_TRUE(grouped) << "the amounts on the way are grouped as well";
  WaitForResultClose();
}

// The reply names a story that the master data does not hold: the result shows at once.
TEST_F(JobsCollectTest, AStoryThatCannotBePlayedGivesWayToTheResultWithInputOn) {
  ReachHomeForJobs();
  ScaleJobTime(0);
  OpenJobs();
  SendOut(kBoxOffice, {kCorvash});
  WaitUntilDone(kBoxOffice);
  Api::InfoReceiveJob::ResponseData reply;
  reply.api_status.api_status = ToInt(TAVRO::Network::AppStatus::Success);
  reply.job_result->list.Add(
      MakeShared<TAVRO::Network::Response::JobResult::List>({devserver::kCoinItemId, 4321}));
  reply.job_result->scenario_id = kUnknownStory;
  server.Fail("info/receiveJob", Fault::Reply(ToJson(reply)));
  Collect(kBoxOffice);
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneAdv));
  EXPECT_TRUE(EventSystemInstance::Enabled());
  EXPECT_TRUE(driver.IsVisible(ByText("4,321"))) << "the answer made here, not the server's";
  CloseResult();
  EXPECT_TRUE(EventSystemInstance::Enabled());
}

// A screen left without its presentations (a layout of another version) collects all the same:
// the result waits for the next opening, and the toasts come back at once.
TEST_F(JobsCollectTest, ACollectWithoutItsPresentationKeepsTheResultForTheNextOpening) {
  ReachHomeForJobs();
  ScaleJobTime(0);
  OpenJobs();
  SendOut(kBoxOffice, {kCorvash});
  WaitUntilDone(kBoxOffice);
  Destroy(TAVRO::SceneJOBS::UI::Dir::DirManager::Instance()->gameObject());
  driver.Frames(1);
  TapBubble(kBoxOffice);
  driver.WaitUntil([this] { return server.Count("info/receiveJob") == 1; }, "the collect");
  WaitForNetwork();
  driver.Frames(5);
  EXPECT_TRUE(TAVRO::NoticeWidManager::EnableNoticeToast());
  EXPECT_TRUE(EventSystemInstance::Enabled());
  EXPECT_TRUE(JobDataManager::CurrentResult()) << "kept for the next opening";
  EXPECT_FALSE(JobResultModal::Instance()->gameObject()->activeInHierarchy());

  driver.Back();
  WaitForHomePage();
  OpenJobs();
  WaitForResultClose();
  EXPECT_TRUE(driver.IsVisible(ByText("Pay day")));
}

TEST_F(JobsCollectTest, AStartTheServerRefusesPlaysNothingAndLeavesTheJobAsItWas) {
  ReachJobs();
  // He took another job meanwhile, on another device.
  OnServer([](devserver::Call& call) {
    for (const auto& row : call.Get<devserver::Jobs>().list) {
      if (row->job_id != kTramDepot) continue;
      row->is_end = devserver::Jobs::kWorking;
      row->end = call.now.AddSeconds(600).ToString();
      row->character = {MakeShared<devserver::Jobs::Row::Character>({kAurend})};
    }
  });
  OpenDetails(kLamps);
  ChooseFor("Place1", kAurend);
  driver.Tap("ShopDetailsModal/Sheet/Start");
  driver.WaitFor(ByText("Could not start"));
  Shot("jobs_refused");
  EXPECT_FALSE(TAVRO::SceneJOBS::UI::Dir::DirManager::Instance()->IsRunning());
  driver.Tap(ByText("OK"));
  driver.WaitUntil(
      [] {
        return !ShopDetailsModal::Instance()->gameObject()->activeInHierarchy() &&
               EventSystemInstance::Enabled();
      },
      "the details to close");
  EXPECT_EQ(Bubble(kLamps)->Status(), Status::Wait);
  EXPECT_TRUE(TAVRO::NoticeWidManager::EnableNoticeToast());
  driver.Tap(BubbleName(kLamps));
  driver.WaitUntil([] { return ShopDetailsModal::Instance()->gameObject()->activeInHierarchy(); },
                   "the details again: input is back");
}

}  // namespace
}  // namespace JobsTest

// The jobs app by taps: the street, the details, sending characters out, and what can go wrong.
#include "content/sound/se_player.h"
#include "tests/jobs/jobs_test.h"
#include "ui_common/header/title_base.h"

namespace JobsTest {
namespace {

using TAVRO::Util::Sound::SeId;
using TAVRO::Util::Sound::SePlayer;

TEST_F(JobsTest, TheJobsIconOpensTheStreetWithItsLessonOnceAndNoSecondJobList) {
  ReachHomeForJobs(true);
  // Puts the lesson back at its start, so that opening the app has to show it.
  TutorialManager::SetTutorialStep(TutorialType::Job, TutorialStep::Start, false);
  // The request counts below start from here, after the home has done its own fetching.
  server.ForgetReceived();
  ShowAppList();
  ShowAppPageOf("Icon_Jobs");
  driver.Tap("Icon_Jobs");
  driver.WaitFor("Modal_Tutorial");
  Shot("jobs_lesson");
  for (int page = 0; page < 2; ++page) {
    driver.Tap("Modal_Tutorial/Card/Right");
    driver.Seconds(0.3f);
  }
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  // The finished step is reported to the server, so the request has to be through before it is
  // counted.
  WaitForNetwork();
  EXPECT_FALSE(TutorialManager::IsTutorial(TutorialType::Job, TutorialStep::Start));
  EXPECT_GE(server.Count("system/stepTutorial"), 1);
  EXPECT_EQ(server.Count("info/getJobList"), 0) << "the home fetched the list at the title";
  const Ref<TAVRO::Common::Header::TitleBase> title =
      GameObject::Find("Jobs")
          ->transform()
          ->Find("Header/TitleBar")
          ->GetComponent<TAVRO::Common::Header::TitleBase>();
  EXPECT_EQ(title->TextTitle()->text, "Jobs") << "the title bar names the app";

  // The marks are dereferenced below, so a missing one ends the test here and names its job.
  for (const int job : {kLamps, kBoxOffice, kRehearsal}) ASSERT_TRUE(Mark(job)) << job;
  EXPECT_TRUE(Mark(kLamps)->IsOpen());
  EXPECT_FALSE(Mark(kRehearsal)->IsOpen()) << "it needs the lamps polished twice";
  EXPECT_EQ(Bubble(kLamps)->Status(), Status::Wait);
  driver.Seconds(0.5f);
  Shot("jobs_street");
}

TEST_F(JobsTest, TwoMembersSentFromTheDetailsStartTheJobAndItsBubbleCountsDown) {
  ReachJobs();
  OpenDetails(kLamps);
  // One entry for each place, in order, with 0 for an empty one.
  EXPECT_THAT(Places(), ElementsAre(0, 0)) << "never done, so no crew to suggest";
  EXPECT_TRUE(driver.IsVisible(ByText("Lamp Polishing")));
  ChooseFor("Place1", kAurend);
  // The second place is filled by single taps instead of ChooseFor, so that the open selection can
  // be captured.
  driver.Tap("Place2");
  driver.WaitFor("SelectCharacterModal");
  driver.Seconds(0.4f);
  Shot("jobs_select");
  driver.Tap("Chara2");
  driver.WaitUntilGone("SelectCharacterModal");
  EXPECT_THAT(Places(), ElementsAre(kAurend, kCorvash));
  EXPECT_TRUE(driver.IsVisible(ByText("600"))) << "two members at 300 each";
  Shot("jobs_details");

  // Drops what was received while the details were filled in, so the count of 1 below covers the
  // start alone.
  server.ForgetReceived();
  driver.Tap("ShopDetailsModal/Sheet/Start");
  // The sound marks the moment the presentation is under way. The two checks that follow hold only
  // while it runs, so they come before WaitForStartToEnd.
  driver.WaitUntil([] { return SePlayer::IsPlaying(SeId::menu046); }, "the start presentation");
  EXPECT_TRUE(TAVRO::SceneJOBS::UI::Dir::DirManager::Instance()->IsRunning());
  EXPECT_FALSE(EventSystemInstance::Enabled()) << "no input until the blur has faded out";
  WaitForStartToEnd();
  EXPECT_EQ(server.Count("info/setJob"), 1);
  EXPECT_EQ(server.LastBody<Api::InfoSetJob>().job_id, kLamps);
  EXPECT_THAT(SentCharacters(), ElementsAre(kAurend, kCorvash));
  EXPECT_EQ(Bubble(kLamps)->Status(), Status::Working);
  EXPECT_THAT(Bubble(kLamps)->CharaIDs(), ElementsAre(kAurend, kCorvash));
  driver.Seconds(1.2f);
  const auto counting = [this] {
    // Accepts 0:00:50 to 0:00:59, since the presentation and the wait above have already used up a
    // few seconds of the minute, and how many is not exact.
    for (int second = 50; second < 60; ++second) {
      if (driver.IsVisible(ByText(fmt::format("0:00:{}", second)))) return true;
    }
    return false;
  };
  EXPECT_TRUE(counting()) << "a minute's job counts down on the server clock";
  Shot("jobs_working");
}

// Callers give input back in a fade's action, so one that cannot run (its clip still playing)
// runs the action at once.
TEST_F(JobsTest, AFadeThatCannotRunStillRunsItsAction) {
  ReachJobs();
  const Ref<SceneJOBS> scene = SceneJOBS::Instance();
  // The actions write to this local by reference, so the test must not end before all three have
  // run; the waits below see to that.
  std::vector<std::string> ran;
  scene->PlayFadeInBlurCamera3D({kNoOwner, [&ran] { ran.push_back("first in"); }});
  // Asked for while the first fade still plays, so its action runs inside this call. The first
  // action waits for its clip to end, which is why the order comes out as second, then first.
  scene->PlayFadeInBlurCamera3D({kNoOwner, [&ran] { ran.push_back("second in"); }});
  EXPECT_THAT(ran, ElementsAre("second in")) << "skipped while the first plays";
  driver.WaitUntil([&ran] { return ran.size() == 2; }, "the first fade");
  EXPECT_THAT(ran, ElementsAre("second in", "first in"));
  // Started only after the first fade has ended, so this one can play and its action comes at the
  // end of the clip.
  scene->PlayFadeOutBlurCamera3D({kNoOwner, [&ran] { ran.push_back("out"); }});
  driver.WaitUntil([&ran] { return ran.size() == 3; }, "the fade out");
}

}  // namespace
}  // namespace JobsTest

// The jobs app by taps: the street, the details, sending characters out, and what can go wrong.
#include "tests/jobs/jobs_test.h"

namespace JobsTest {
namespace {

TEST_F(JobsTest, TheJobsIconOpensTheStreetWithItsLessonOnceAndNoSecondJobList) {
  ReachHomeForJobs(true);
  TutorialManager::SetTutorialStep(TutorialType::Job, TutorialStep::Start, false);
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
  WaitForNetwork();
  EXPECT_FALSE(TutorialManager::IsTutorial(TutorialType::Job, TutorialStep::Start));
  EXPECT_GE(server.Count("system/stepTutorial"), 1);
  EXPECT_EQ(server.Count("info/getJobList"), 0) << "the home fetched the list at the title";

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
  EXPECT_THAT(Places(), ElementsAre(0, 0)) << "never done, so no crew to suggest";
  EXPECT_TRUE(driver.IsVisible(ByText("Lamp Polishing")));
  ChooseFor("Place1", kAurend);
  driver.Tap("Place2");
  driver.WaitFor("SelectCharacterModal");
  driver.Seconds(0.4f);
  Shot("jobs_select");
  driver.Tap("Chara2");
  driver.WaitUntilGone("SelectCharacterModal");
  EXPECT_THAT(Places(), ElementsAre(kAurend, kCorvash));
  EXPECT_TRUE(driver.IsVisible(ByText("600"))) << "two members at 300 each";
  Shot("jobs_details");

  server.ForgetReceived();
  Start();
  EXPECT_EQ(server.Count("info/setJob"), 1);
  EXPECT_EQ(server.LastBody<Api::InfoSetJob>().job_id, kLamps);
  EXPECT_THAT(SentCharacters(), ElementsAre(kAurend, kCorvash));
  EXPECT_EQ(Bubble(kLamps)->Status(), Status::Working);
  EXPECT_THAT(Bubble(kLamps)->CharaIDs(), ElementsAre(kAurend, kCorvash));
  driver.Seconds(1.2f);
  const auto counting = [this] {
    for (int second = 50; second < 60; ++second) {
      if (driver.IsVisible(ByText(fmt::format("0:00:{}", second)))) return true;
    }
    return false;
  };
  EXPECT_TRUE(counting()) << "a minute's job counts down on the server clock";
  Shot("jobs_working");
}

}  // namespace
}  // namespace JobsTest

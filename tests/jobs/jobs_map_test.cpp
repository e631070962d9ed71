// The street by taps: faces at the edge for jobs scrolled out of view, the VIP-only slot, and the
// countdown's text.
#include "jobs/map/jobs_timer_text_generator.h"
#include "jobs/map/out_side_shop_info.h"
#include "tests/jobs/jobs_test.h"

namespace JobsTest {
namespace {

using TAVRO::SceneJOBS::UI::JobsTimerTextGenerator;
using TAVRO::SceneJOBS::UI::OutSideShop::OutSideShopInfoManager;
using Point = OutSideShopInfoManager::CreatePoint;

TEST_F(JobsTest, AWorkingShopScrolledOutOfViewShowsItsFacesAtThatEdgeAndAFaceTakesTheMapBack) {
  ReachJobs();
  OpenDetails(kLamps);
  ChooseFor("Place1", kAurend);
  Start();
  // Invalid stands for a character with no face at either edge, which is the case while his shop
  // is in view.
  EXPECT_EQ(OutSideShopInfoManager::Instance()->PointOf(kAurend), Point::Invalid) << "in view";

  // Along the pavement, where no bubble takes the press.
  for (int flick = 0; flick < 4; ++flick) {
    // Each flick drags 900 units to the left, from 1500 to 600, which carries the shop off past
    // the left edge. The pause lets the map move on before the next press.
    driver.Press({1500, 230});
    driver.MoveTo({600, 230});
    driver.Release();
    driver.Seconds(0.4f);
  }
  driver.WaitUntil(
      [] { return OutSideShopInfoManager::Instance()->PointOf(kAurend) == Point::Left; },
      "his face at the left edge");
  driver.WaitFor("EdgeLeft/Faces/Edge1");
  EXPECT_FALSE(driver.IsVisible("EdgeRight/Faces/Edge1"));
  driver.Seconds(0.5f);
  Shot("jobs_edge_face");

  driver.Tap("EdgeLeft/Faces/Edge1");
  // The clip is waited for before the map's return is checked, as it plays for a limited time and
  // could be over by then.
  const Ref<Animation> attention = Bubble(kLamps)->GetComponent<Animation>();
  driver.WaitUntil([attention] { return attention->IsPlaying("Hukidasi_Attention"); },
                   "the bubble calling for attention");
  driver.WaitUntil(
      [] { return OutSideShopInfoManager::Instance()->PointOf(kAurend) == Point::Invalid; },
      "the map back at his shop");
  EXPECT_TRUE(driver.IsVisible(BubbleName(kLamps)));
  EXPECT_FALSE(driver.IsVisible("EdgeLeft/Faces/Edge1"));
}

TEST_F(JobsTest, TheStreetOpensOnAFinishedJobElseOnAWorkingOne) {
  ReachJobs();
  // Order matters here: star charting is sent at the normal time scale and stays at work, while
  // the lamps are sent after the scale drops to 0 and finish at once.
  OpenDetails(kStarCharting);
  ChooseFor("Place1", kCorvash);
  Start();
  ScaleJobTime(0);
  OpenDetails(kLamps);
  ChooseFor("Place1", kAurend);
  Start();
  // Leaves for the home and comes back, because the street picks its starting position when the
  // app opens.
  const auto reopen = [this] {
    driver.Back();
    WaitForHomePage();
    OpenJobs();
  };
  const auto inView = [](int jobId) { return Bubble(jobId)->Probe()->isVisible(); };

  reopen();
  EXPECT_TRUE(inView(kLamps)) << "the finished one";
  EXPECT_FALSE(inView(kStarCharting));

  // Collecting the lamps leaves star charting as the only job under way, which sets up the second
  // case.
  TapBubble(kLamps);
  driver.WaitUntil([] { return JobResultModal::Instance()->IsCloseButtonShown(); }, "the result");
  driver.Back();
  // Waits for the result to be dropped as well as for input. A result still held would show again
  // at the next opening, and the Back in reopen needs input to be on.
  driver.WaitUntil(
      [] { return EventSystemInstance::Enabled() && !JobDataManager::CurrentResult(); },
      "the result to close");
  reopen();
  EXPECT_TRUE(inView(kStarCharting)) << "nothing finished: the working one";
  EXPECT_FALSE(inView(kLamps));
}

TEST_F(JobsTest, AVipSlotOffersTheSubscriptionAndOpensItAgainOnceAfterTheShop) {
  ReachJobs();
  driver.Tap("Slot5");
  driver.WaitFor("Modal_VIP/Card/Shop");
  driver.Tap("Modal_VIP/Card/Shop");
  driver.WaitFor("Vip/Page/VipPage");
  driver.Seconds(0.5f);
  driver.Back();
  // The visit to the shop replaces the jobs screen, so its instances are checked for null until it
  // has been built again.
  driver.WaitUntil([] { return SceneJOBS::Instance() && MapViewManager::Instance(); }, "the jobs");
  // No second tap on the slot: the offer comes up by itself on the return.
  driver.WaitFor("Modal_VIP/Card/Shop");
  Shot("jobs_vip_again");
}

TEST_F(JobsTest, TheCountdownCountsHoursMinutesAndSecondsUpToTwoDaysThenWholeDays) {
  ReachHomeForJobs();
  const Ref<Text> time = GameObject::Create("Time")->AddComponent<Text>();
  const Ref<Text> unit = GameObject::Create("Unit")->AddComponent<Text>();
  // The first and third rows sit on either side of the limit: 47:59:59 is the last second shown as
  // a clock, and 48 hours turns into 2 days. 73 hours is 3 days and 1 hour, and the rest is
  // dropped. Hours are not padded, so 65 seconds reads 0:01:05.
  const struct {
    TimeSpan remaining;
    std::string time;
    std::string unit;  ///< Empty: hidden.
  } cases[] = {
      {TimeSpan::FromSeconds(47 * 3600 + 59 * 60 + 59), "47:59:59", ""},
      {TimeSpan::FromSeconds(65), "0:01:05", ""},
      {TimeSpan::FromSeconds(48 * 3600), "2", "days"},
      {TimeSpan::FromSeconds(73 * 3600), "3", "days"},
  };
  // The same two texts serve every row, so the unit hidden by the clock rows has to be shown again
  // for the day rows.
  for (const auto& c : cases) {
    JobsTimerTextGenerator::GenerateText(c.remaining, time, unit);
    EXPECT_EQ(time->text, c.time);
    EXPECT_EQ(unit->gameObject()->activeSelf(), !c.unit.empty());
    if (!c.unit.empty()) EXPECT_EQ(unit->text, c.unit);
  }
  // A marker text: with a zero span the generator must leave it as it is, not write 0:00:00 over
  // it.
  time->text = "kept";
  JobsTimerTextGenerator::GenerateText(TimeSpan(), time, unit);
  EXPECT_EQ(time->text, "kept") << "nothing once no time remains";
}

}  // namespace
}  // namespace JobsTest

// The board on the home's first page: the mission app's own board, made as the player first turns
// to it, whose claims bring the home's badges down and whose way home turns back to the home page.
#include <gmock/gmock.h>

#include "home/ui/home_ui.h"
#include "tests/missions/mission_test.h"
#include "tests/support/screen_shape.h"
#include "tests/support/shape_look.h"

namespace MissionHomePage {
namespace {

using TAVRO::SceneHome::UI::HomeUI;
using TAVRO::SceneMission::MissionBadgeCount;
using TAVRO::SceneMission::MissionUI;

constexpr int kCollector = 3002;      // A chain of draws and cards.
constexpr int kCardYouLack = 300204;  // Its card the veteran does not own.

class MissionHomePageTest : public MissionTest {
 protected:
  /// None until the page first opens.
  static Ref<MissionUI> PageBoard() {
    const Ref<GameObject> board = GameObject::Find("MissionBoard");
    return board ? board->GetComponent<MissionUI>() : nullptr;
  }
  static HomeUI::State Page() { return HomeUI::Instance()->CurrentState(); }
  void Settle() {
    driver.WaitUntil([] { return !HomeUI::Instance()->IsPlayingUIAnimation(); }, "the pages");
  }
  /// Turns to the missions page and waits for its board and the screen of its first tab.
  void TurnToMissions() {
    driver.Tap("PageLeftBadged");
    Settle();
    driver.WaitUntil(
        [] {
          return PageBoard() && !PageBoard()->Tabs().empty() &&
                 PageBoard()->GetNowMissionId() != 0 &&
                 !TAVRO::Common::Loading::LoadingManager::IsViewSimple();
        },
        "the board of the missions page");
    WaitForNetwork();
  }
  /// The count on the mission app's icon in the app list, which reads the missions every few
  /// seconds while it shows.
  static std::string IconBadge() {
    return GameObject::Find("Icon_Todo")
        ->transform()
        ->Find("Badge_Num/Background/Count")
        ->GetComponent<Text>()
        ->text;
  }
};

TEST_F(MissionHomePageTest, TheBoardComesAsThePageFirstOpensAndItsClaimsBringTheBadgesDown) {
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  EXPECT_FALSE(PageBoard()) << "nothing of the board is made before the page opens";
  const int fetches = server.Count("info/getMissionTabList");

  TurnToMissions();
  EXPECT_GT(server.Count("info/getMissionTabList"), fetches) << "the tabs are asked for afresh";
  const Ref<MissionUI> board = PageBoard();
  const size_t tabs = board->Tabs().size();
  EXPECT_TRUE(driver.IsVisible("DailyTab"));
  ShowTab("DailyTab", "DailyScreen/List");
  const int before = MissionBadgeCount();
  ASSERT_GT(before, 1);
  driver.Tap(fmt::format("Order{}/Claim", kDropByTheTheatre));
  driver.WaitFor(ByText("Received Coin×500."));
  WaitForNetwork();
  EXPECT_EQ(StatusOf(kDropByTheTheatre), 2);
  EXPECT_EQ(MissionBadgeCount(), before - 1);
  EXPECT_TRUE(driver.IsTappable(fmt::format("Order{}/Claim", kCheckOnTheCast)))
      << "the board takes taps again once the claim is shown";

  driver.Tap("PageRight");
  Settle();
  EXPECT_EQ(Page(), HomeUI::State::Page2);
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsVisible("PageLeftBadged")) << "missions still wait";
  driver.Tap("PageRight");
  Settle();
  ShowAppPageOf("Icon_Todo");
  const std::string left = std::to_string(before - 1);
  driver.WaitUntil([&] { return IconBadge() == left; }, "the icon's count of what waits");

  // Back on the page, the board is brought up to date rather than made again.
  driver.Tap("PageLeft");
  Settle();
  driver.Tap("PageLeftBadged");
  Settle();
  driver.WaitFor("DailyScreen/List");
  WaitForNetwork();
  EXPECT_EQ(PageBoard(), board);
  EXPECT_EQ(board->Tabs().size(), tabs) << "no tab made twice";
}

// A go-button works from the page as from the app: a card the player lacks opens where to get it,
// over the home, and the page stays.
TEST_F(MissionHomePageTest, AGoButtonOpensWhereToGetACardOverThePage) {
  ReachHome();
  WaitForSilence();
  TurnToMissions();
  ShowTab("ChainTab", "ChainScreen/List");
  driver.Tap(fmt::format("Select{}", kCollector));
  driver.Seconds(0.5f);
  driver.Drag("ChainScreen/List", Vec2(0, 500));
  driver.Seconds(1);
  driver.Tap(fmt::format("Order{}/Go", kCardYouLack));
  driver.WaitFor("Modal_HowToGet_Card");
  driver.Seconds(1);
  Shot("home_missions_how_to_get");
  EXPECT_EQ(Page(), HomeUI::State::Page1);
}

// The page at each window shape and in each language it is read in: every text inside its box and
// in its own language.
class MissionHomePageLookTest : public MissionHomePageTest,
                                public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void TearDown() override {
    MissionHomePageTest::TearDown();
    ScreenShape::Reset();
  }
};

TEST_P(MissionHomePageLookTest, ThePageReadsWell) {
  GetParam().Apply();
  ReachHome();
  WaitForSilence();
  TurnToMissions();
  ShowTab("DailyTab", "DailyScreen/List");
  const std::string what = "home_missions_daily_" + GetParam().Name();
  Shot(what);
  ExpectTheScreenReadsWell(GetParam(), what, driver.Dump());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MissionHomePageLookTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace
}  // namespace MissionHomePage

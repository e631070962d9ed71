// The login bonus scene by taps against the local server: each bonus of the day presented in its
// view, claimed, stamped and told in toasts, then back to the home.
#include <gmock/gmock.h>

#include "core/input/back_button_manager.h"
#include "devserver/player/profile.h"
#include "devserver/player/purchases.h"
#include "engine/anim/animation.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/screen_space.h"
#include "login_bonus/scene_login_bonus.h"
#include "tests/login_bonus/login_bonus_test.h"
#include "tests/support/screen_shape.h"
#include "tests/support/shape_look.h"
#include "tests/support/text_fit.h"

namespace {

using engine::ByText;
using TAVRO::Localize::LocalizeManager;

constexpr const char* kPeriodView = "LoginBonusPeriodSpecialView";
constexpr const char* kNormalView = "LoginBonusNormalView";
constexpr const char* kDayView = "LoginBonusDaySpecialView";
constexpr const char* kVipView = "LoginBonusVipView";

std::string In(const std::string& view, const std::string& path) { return view + "/" + path; }

/// Long enough for the box to type a line of the sample's.
constexpr float kTypingSeconds = 2;

Target Text(const char* key) { return ByText(LocalizeManager::Get(key)); }

TEST_F(LoginBonusTest, ABeginnersBonusThenTheDailyOnePlayEachClaimedStampedAndToldThenTheHome) {
  ReachTitleUninvited();
  const int coins = Coins();
  ComeBackTomorrow();
  driver.Tap("GameStart");

  WaitForContinue(kPeriodView);
  EXPECT_THAT(Claims(), testing::ElementsAre(kWelcome)) << "the beginners' bonus comes first";
  EXPECT_EQ(Coins(), coins + 1000);
  driver.WaitFor(ByText("Received Coin ×1,000\n"));
  // Fifteen rewards take the smaller layout; today's first is stamped, the second marked next.
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Front/Items15")));
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Front/TitleSmall")));
  EXPECT_FALSE(driver.IsVisible(In(kPeriodView, "Front/Title")));
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Items15/Slot1/LoginBonusIcon(Clone)/Received")));
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Items15/Slot2/LoginBonusIcon(Clone)/Next")));
  EXPECT_FALSE(driver.IsVisible(In(kPeriodView, "Items15/Slot2/LoginBonusIcon(Clone)/Received")));
  EXPECT_FALSE(driver.IsVisible(In(kPeriodView, "Front/Period"))) << "a bonus without dates";
  EXPECT_TRUE(CounterClearOfPhoneFrame("LoginBonus", "Header"));
  // The card parts of day 6 and the card of day 12 leave their day numbers in sight.
  for (const char* slot : {"Front/Items15/Slot6", "Front/Items15/Slot12"}) {
    const Ref<Transform> icon = GameObject::Find(kPeriodView)
                                    ->transform()
                                    ->Find(std::string(slot) + "/LoginBonusIcon(Clone)");
    const Ref<Transform> cards = icon->Find("Picture/Card");
    ASSERT_EQ(cards->childCount(), 1) << slot;
    EXPECT_FALSE(
        engine::ScreenRect(*cards->GetChild(0)).Overlaps(engine::ScreenRect(*icon->Find("Number"))))
        << slot;
  }
  // Aurend greets the newcomer, his line typed out; once it is, a tap on him goes on to the next.
  driver.WaitFor(ByText("Welcome to the Vesper. The lamps are lit for you tonight."));
  EXPECT_TRUE(driver.IsVisible(ByText("Aurend")));
  driver.Seconds(kTypingSeconds);
  Shot("login_bonus_welcome");
  driver.Tap("Character/Tap");
  driver.WaitFor(ByText("Come by every night,\nand I will keep a gift by the door."));

  driver.Tap(In(kPeriodView, "Front/TouchScreen"));
  WaitForClaims(2);
  WaitForContinue(kNormalView);
  EXPECT_THAT(Claims(), testing::ElementsAre(kWelcome, kDaily));
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_FALSE(driver.IsVisible(In(kPeriodView, "Front"))) << "the earlier view is hidden";
  EXPECT_TRUE(driver.IsVisible(In(kNormalView, "Rewards/LoginBonusIcon(Clone)/Received")));
  driver.WaitFor(ByText("Received Coin ×500\n"));
  Shot("login_bonus_daily");

  driver.Back();  // continues like a tap
  WaitForHome();
  EXPECT_FALSE(IsSceneUp());
  EXPECT_EQ(server.Count("info/receiveLoginBonusList"), 2);
  // Neither presentation is left on the back-key stack: the home's own back key asks to quit.
  driver.Back();
  driver.WaitFor(Text("MODAL_QUIT_TITLE"));
}

TEST_F(LoginBonusTest, ARefusedClaimStampsNothingAndStillWaitsForTheContinue) {
  ReachTitleUninvited();
  ComeBackTomorrow();
  server.Fail("info/receiveLoginBonusList", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("GameStart");
  WaitForContinue(kPeriodView);
  driver.Seconds(1);
  EXPECT_EQ(server.Count("info/receiveLoginBonusList"), 1);
  EXPECT_FALSE(driver.IsVisible(In(kPeriodView, "Items15/Slot1/LoginBonusIcon(Clone)/Received")));
  EXPECT_FALSE(driver.IsVisible(In(kPeriodView, "Items15/Slot2/LoginBonusIcon(Clone)/Next")));
  EXPECT_FALSE(driver.IsVisible(ByText("Received Coin ×1,000\n")));
  driver.Tap(In(kPeriodView, "Front/TouchScreen"));
  WaitForClaims(2);
  WaitForContinue(kNormalView);
  EXPECT_TRUE(driver.IsVisible(In(kNormalView, "Rewards/LoginBonusIcon(Clone)/Received")))
      << "the next claim went through";
}

// The birthday bonus has no presentation of its own: it is claimed after the others, and the
// home comes without another tap.
TEST_F(LoginBonusTest, ABirthdayBonusIsOnlyClaimed) {
  constexpr int kBirthday = 4;
  ReachTitleUninvited();
  ComeBackTomorrow();
  OnServer([](devserver::Call& call) {
    const DateTime day = devserver::StartOfGameDay(call.now);
    auto& user = call.Get<devserver::Profile>().user;
    user.birth_day_month = day.Month();
    user.birth_day_date = day.Day();
  });
  driver.Tap("GameStart");
  WaitForContinue(kPeriodView);
  driver.Tap(In(kPeriodView, "Front/TouchScreen"));
  WaitForContinue(kNormalView);
  driver.Tap(In(kNormalView, "Front/TouchScreen"));
  driver.WaitUntil([] { return !IsSceneUp(); }, "the scene to end");
  EXPECT_THAT(Claims(), testing::ElementsAre(kWelcome, kDaily, kBirthday));
}

/// A veteran is invited to the campaigns and, subscribed, has the patrons' bonus too.
class LoginBonusViewsTest : public LoginBonusTest {
 protected:
  void Subscribe() {
    OnServer([&](devserver::Call& call) {
      call.Get<devserver::Purchases>().subscriptions.Add(
          MakeShared<devserver::Purchases::Subscription>(
              {.productId = "patron", .expires = (call.now + TimeSpan::FromDays(30)).ToString()}));
    });
  }

  /// `what` at `rect` stands clear of every reward in the view's row or grid at `rewards`.
  static void ExpectClearOfRewards(const Rect& rect, std::string_view what, const std::string& view,
                                   const std::string& rewards) {
    const Ref<Transform> row = GameObject::Find(view)->transform()->Find(rewards);
    ASSERT_GT(row->childCount(), 0) << view;
    for (int i = 0; i < row->childCount(); ++i)
      EXPECT_FALSE(rect.Overlaps(engine::ScreenRect(*row->GetChild(i))))
          << what << " in " << view << ": reward " << i + 1;
  }
  /// The reward toast shown now rises clear of every reward in the view's row at `rewards`.
  static void ExpectToastClearOfRewards(const std::string& view, const std::string& rewards) {
    ExpectClearOfRewards(ScreenRectOf("Toast_Common", "Bars/Bar/Slide/Body"), "the toast", view,
                         rewards);
  }
  static Rect ScreenRectOf(std::string_view object, std::string_view part) {
    return engine::ScreenRect(*GameObject::Find(object)->transform()->Find(part));
  }

  /// Continues the bonus shown, if any, until the `claims`-th one waits in `view`.
  void Next(int claims, const char* view) {
    if (claims > 1) driver.Tap("TouchScreen");
    WaitForClaims(claims);
    WaitForContinue(view);
  }
};

TEST_F(LoginBonusViewsTest, EveryKindPlaysInItsViewInTheOrderOfTheKinds) {
  ReachTitle(SampleAccount::Veteran());
  Subscribe();
  ComeBackTomorrow();
  driver.Tap("GameStart");

  // Beginners' and comeback bonuses by sort_no, then the limited ones by theirs.
  Next(1, kPeriodView);
  Next(2, kPeriodView);
  Next(3, kPeriodView);
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Front/Items09")));
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Front/PeriodSmall"))) << "a bonus with dates";
  Shot("login_bonus_starfall");
  Next(4, kPeriodView);
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Front/Items03")));
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Front/Title")));
  EXPECT_TRUE(driver.IsVisible(In(kPeriodView, "Front/Period")));
  EXPECT_FALSE(driver.IsVisible(In(kPeriodView, "Front/MessageBox"))) << "nobody speaks";

  // The one-day bonus: its five rewards all stamped at once.
  Next(5, kDayView);
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_TRUE(driver.IsVisible(
        In(kDayView, "Items05/Slot" + std::to_string(slot) + "/LoginBonusIcon(Clone)/Received")));
  }
  Shot("login_bonus_opening");
  Next(6, kNormalView);
  Next(7, kVipView);
  EXPECT_TRUE(driver.IsVisible(In(kVipView, "Rewards/LoginBonusIcon(Clone)/ReceivedVip")));
  Shot("login_bonus_vip");
  ExpectToastClearOfRewards(kVipView, "Front/Rewards");
  driver.Tap(In(kVipView, "Front/TouchScreen"));
  WaitForHome();
  EXPECT_THAT(Claims(),
              testing::ElementsAre(kComeback, kWelcome, kStarfall, kTally, kOpening, kDaily, kVip));
}

TEST_F(LoginBonusViewsTest, TheNormalSkipJumpsTheEntranceThenTheStamp) {
  ReachTitleUninvited();
  ComeBackTomorrow();
  driver.Tap("GameStart");
  Next(1, kPeriodView);
  driver.Tap("TouchScreen");
  WaitForClaims(2);
  driver.WaitFor(In(kNormalView, "Front/Skip"));
  driver.Tap(In(kNormalView, "Front/Skip"));  // the entrance ends at once
  driver.Frames(2);
  driver.Tap(In(kNormalView, "Front/Skip"));  // and so does the stamp
  driver.Frames(2);
  EXPECT_TRUE(driver.IsVisible(In(kNormalView, "Rewards/LoginBonusIcon(Clone)/Received")));
  EXPECT_FALSE(driver.IsVisible(In(kNormalView, "Front/Skip"))) << "gone once the stamp is";
  WaitForContinue(kNormalView);
}

/// The presentations in a window of each shape, in its language.
class LoginBonusShapeTest : public LoginBonusViewsTest,
                            public ::testing::WithParamInterface<ScreenShape> {
 protected:
  void TearDown() override {
    ScreenShape::Reset();
    LoginBonusViewsTest::TearDown();
  }

  /// The object at `path` under the view or the scene's root `root`.
  static Ref<Transform> Under(const char* root, const char* path) {
    return GameObject::Find(root)->transform()->Find(path);
  }
  /// Poses the object as the clip has it `seconds` in.
  static void Pose(const Ref<Transform>& object, const char* clip, float seconds) {
    const Ref<Animation> animation = object->GetComponent<Animation>();
    const Ref<AnimationState> state = animation->State(clip);
    state->time = seconds;
    state->enabled = true;
    animation->Sample();
    state->enabled = false;
  }
  static Rect Part(const Ref<Transform>& object, const char* part) {
    return engine::ScreenRect(*object->Find(part));
  }
  static Rect WholeScreen() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  }
  // Within half a pixel: the anchors' fractions of the screen round.
  static constexpr float kHalfPixel = 0.5f;
  static bool Covers(const Rect& cover, const Rect& screen) {
    return glm::all(glm::lessThanEqual(cover.min(), screen.min() + kHalfPixel)) &&
           glm::all(glm::greaterThanEqual(cover.max(), screen.max() - kHalfPixel));
  }
  /// By more than half a pixel each way.
  static bool Overlapping(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > kHalfPixel && both.height > kHalfPixel;
  }

  /// A subscribed veteran's new day in the shape, until the first bonus waits.
  void StartInTheShape() {
    GetParam().Apply();
    ReachTitle(SampleAccount::Veteran());
    Subscribe();
    ComeBackTomorrow();
    driver.Tap("GameStart");
    Next(1, kPeriodView);
  }

  /// Every text in its box; the English game shows no Japanese.
  void Look(const std::string& name) {
    Shot(fmt::format("login_bonus_{}_{}", name, GetParam().Name()));
    EXPECT_THAT(TextsOutOfTheirBoxes(*GameObject::Find("LoginBonus")), testing::IsEmpty()) << name;
    ExpectTheScreenSpeaksItsLanguage(GetParam(), name, driver.Dump());
  }
};

// The sweep between two bonuses hides the views changing under it, and the patrons' curtain
// opens off the screen: neither may leave a strip uncovered, nor stay in sight, at any shape.
TEST_P(LoginBonusShapeTest, TheSweepAndTheCurtainCoverTheScreenThenLeaveIt) {
  StartInTheShape();
  const Rect screen = WholeScreen();

  const Ref<Transform> line = Under("LoginBonus", "Line");
  Pose(line, "Login_Window_Line_In", 0);
  EXPECT_FALSE(Overlapping(Part(line, "Band"), screen)) << "the sweep starts out of sight";
  Pose(line, "Login_Window_Line_In", 1);
  EXPECT_TRUE(Covers(Part(line, "Band"), screen)) << "and covers the screen";
  Pose(line, "Login_Window_Line_Out", 1);
  EXPECT_FALSE(Overlapping(Part(line, "Band"), screen)) << "then leaves it";

  int claims = 1;
  for (const char* view : {kPeriodView, kPeriodView, kPeriodView, kDayView, kNormalView, kVipView})
    Next(++claims, view);
  const Ref<Transform> curtain = Under(kVipView, "Curtain");
  Pose(curtain, "VipCurtain_In", 0);
  const Rect left = Part(curtain, "Left"), right = Part(curtain, "Right");
  EXPECT_TRUE(Covers(left, Rect::FromCorners(screen.min(), {left.max().x, screen.max().y})));
  EXPECT_TRUE(Covers(right, Rect::FromCorners({right.x, 0}, screen.max())));
  EXPECT_GE(left.max().x, right.x) << "the closed halves meet";
  Pose(curtain, "VipCurtain_In", 1);
  EXPECT_FALSE(Overlapping(Part(curtain, "Left"), screen));
  EXPECT_FALSE(Overlapping(Part(curtain, "Right"), screen));
  Shot("login_bonus_vip_opened_" + GetParam().Name());
}

TEST_P(LoginBonusShapeTest, EveryKindShowsItsTextsWholeAndItsToastsClearOfTheRewards) {
  StartInTheShape();
  ExpectClearOfRewards(ScreenRectOf(kPeriodView, "Front/Title"), "the title", kPeriodView,
                       "Front/Items05");
  const Ref<Transform> tomorrow = Under(kPeriodView, "Front/Items05/Slot2/LoginBonusIcon(Clone)");
  EXPECT_FALSE(Overlapping(Part(tomorrow, "Next"), Part(tomorrow, "Count")))
      << "tomorrow's mark leaves its count in sight";
  Look("comeback");
  Next(2, kPeriodView);
  driver.Seconds(kTypingSeconds);
  ExpectClearOfRewards(ScreenRectOf(kPeriodView, "Front/MessageBox"), "the words", kPeriodView,
                       "Front/Items15");
  Look("welcome");
  Next(3, kPeriodView);
  Look("starfall");
  Next(4, kPeriodView);
  Look("tally");
  Next(5, kDayView);
  Look("opening");
  Next(6, kNormalView);
  driver.WaitFor("Toast_Common/Bars/Bar/Slide/Body");
  ExpectToastClearOfRewards(kNormalView, "Front/Rewards");
  Look("daily");
  Next(7, kVipView);
  driver.WaitFor("Toast_Common/Bars/Bar/Slide/Body");
  ExpectToastClearOfRewards(kVipView, "Front/Rewards");
  Look("vip");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoginBonusShapeTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);

}  // namespace

/*
 * Runs the whole game up to its home and checks what the player sees and can touch there: message
 * boxes, lock screen, dock, widget card, page sweeps, touch visit icon, clips and background
 * effect. The tests mix real taps through the driver with direct calls on the HomeUI instance,
 * then let frames or seconds pass before they look. Tests that draw lines or sweep pages first
 * wait for the greeting to end, since the character's own line uses the same boxes. Window size,
 * the effect setting and the touch visit handler outlive a single step, so they are put back after
 * use.
 */
#include <set>

#include "backgrounds/back_ground_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/anim/particle_system.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/entry.h"
#include "tests/home/home_test.h"
#include "touch/message_box/touch_message_box_ui.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::SceneHome::UI::HomeUI;
using TAVRO::SceneTouch::UI::TouchMessageBoxUI;
using TAVRO::SceneVestaire::UI::BackGroundManager;

// Long enough that it is still being typed two frames after Draw, when the test taps to complete
// it.
constexpr std::string_view kLongLine =
    "The lanterns by the gate are lit one by one, and I counted every one of them for you.";

class HomeViewTest : public HomeTest {
 protected:
  // Some tests resize the window. Restoring it here rather than at their end also covers a test
  // that a failed ASSERT cuts short.
  void TearDown() override {
    Screen::SetWindowSize(1920, 1080);
    HomeTest::TearDown();
  }

  static const std::vector<Ref<TouchMessageBoxUI>>& Boxes() {
    return HomeUI::Instance()->MessageBoxes();
  }

  // Goes by activeInHierarchy, so a box that is itself on but sits under a hidden parent does not
  // count as shown.
  static std::vector<Ref<TouchMessageBoxUI>> ShownBoxes() {
    std::vector<Ref<TouchMessageBoxUI>> shown;
    for (const auto& box : Boxes()) {
      if (box->gameObject()->activeInHierarchy()) shown.push_back(box);
    }
    return shown;
  }

  // Replaces whatever the boxes held with this single line. The reset comes first so that nothing
  // of the previous line is left when the new one starts, and after the two frames a box has been
  // chosen and the typing is under way.
  void Draw(std::string_view line) {
    const auto ui = HomeUI::Instance();
    ui->ResetMessages();
    ui->SetMessageBoxText({std::string(line)});
    ui->DrawMessage(false);
    driver.Frames(2);
  }

  /// A finger across the room from `fromX` to `toX`, at the height of the widget card.
  void Sweep(float fromX, float toX) {
    // The finger covers the distance in a single move, and the half second after the release gives
    // a page turn time to finish before the state is read.
    driver.Press({fromX, 420});
    driver.MoveTo({toX, 420});
    driver.Release();
    driver.Seconds(0.5f);
  }

  static bool Typing() { return HomeUI::Instance()->CurrentTargetMessageBox()->IsMessaging; }

  /// The home's own particle effect below the background, if one shows.
  static Ref<ParticleSystem> Effect() {
    // Null both while no background object exists yet and when it has no such effect, so a test
    // can poll this during loading. The effect found may be inactive; callers that need it on
    // screen check that themselves.
    const auto manager = Find<BackGroundManager>("BackGroundRoot");
    if (!manager->BgObj()) return nullptr;
    for (const auto& particles : manager->BgObj()->GetComponentsInChildren<ParticleSystem>(true)) {
      if (particles->gameObject()->name == "Fx_Hearts") return particles;
    }
    return nullptr;
  }
};

TEST_F(HomeViewTest, EachLineShowsInOneBoxChosenAfreshAndOnlyATapDuringTypingHurriesIt) {
  ReachHome();
  WaitForSilence();
  // Names of the boxes used so far. The choice may repeat, so the test asks only for more than one
  // name in fifteen lines, not for a change on each.
  std::set<std::string> used;
  for (int line = 0; line < 15; ++line) {
    Draw("Again.");
    const auto shown = ShownBoxes();
    ASSERT_EQ(shown.size(), 1u) << "line " << line;
    EXPECT_EQ(shown.front(), HomeUI::Instance()->CurrentTargetMessageBox());
    used.insert(shown.front()->gameObject()->name);
  }
  EXPECT_GT(used.size(), 1u) << "the lines move between the boxes";

  driver.WaitUntil([] { return !HomeUI::Instance()->IsDrawingMessage(); }, "the line to end");
  // Nothing is being typed at this point, so this tap has no line to complete. Were it remembered,
  // the long line drawn next would be finished at once and Typing() would be false.
  driver.Tap("SwipeArea");
  Draw(kLongLine);
  EXPECT_TRUE(Typing()) << "a tap between lines is not kept for the next";
  driver.Tap("SwipeArea");
  driver.Frames(2);
  EXPECT_FALSE(Typing()) << "a tap on the room completes the line being typed";
  driver.Seconds(0.6f);  // The glow of the tap fades.
  Shot("home_message_box");
}

// The idle line of a still closes the said line and draws the next at once, which may fall in the
// same box.
TEST_F(HomeViewTest, ALineDrawnAsTheLastOneClosesStaysUpInWhicheverBox) {
  ReachHome();
  WaitForSilence();
  // Repeated because the box is chosen afresh for each line: over nine rounds the new line has a
  // good chance of landing in the box that is just closing.
  for (int line = 0; line < 9; ++line) {
    Draw("Again.");
    driver.Seconds(1);
    ASSERT_EQ(ShownBoxes().size(), 1u) << "a said line stays up, line " << line;
    // No frame passes between the close and the next draw, so both overlap. The second that
    // follows lets a late end of the closing show itself by hiding the new line's box.
    HomeUI::CloseMessages();
    Draw("And again.");
    driver.Seconds(1);
    const auto shown = ShownBoxes();
    ASSERT_EQ(shown.size(), 1u) << "line " << line;
    EXPECT_EQ(shown.front(), HomeUI::Instance()->CurrentTargetMessageBox());
  }
}

TEST_F(HomeViewTest, TheLockScreenCoversThePagesAndStandsAsideForALoginBonus) {
  TapTitle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneHomeNew); }, "the home");
  // The scene counts as loaded while the loading view may still be over it, so visibility is
  // checked only after that view has gone.
  driver.WaitUntil([] { return !LoadingManager::IsViewSimple(); }, "the loading to end");
  ASSERT_TRUE(driver.IsVisible("LockScreen/LockTime"));
  for (const char* covered : {"PageRight", "PageLeftBadged", "DockToggle", "Option"})
    EXPECT_FALSE(driver.IsTappable(covered)) << covered << " is under the lock screen";
  Shot("home_lock_screen_cover");

  using Type = HomeUI::CanvasLockScreenType;
  const auto canvas = Find<Canvas>("LockScreen");
  struct Case {
    Type type;
    const char* layer;
  };
  // The order matters, as Invalid leaves the layer as it was. After LoginBonus has emptied the
  // name Invalid keeps it empty, and after Normal has set "LockScreen" Invalid keeps that.
  for (const Case& c : {Case{Type::LoginBonus, ""}, Case{Type::Invalid, ""},
                        Case{Type::Normal, "LockScreen"}, Case{Type::Invalid, "LockScreen"}}) {
    HomeUI::Instance()->SetCanvasLockScreenType(c.type);
    EXPECT_EQ(canvas->sortingLayerName, c.layer) << EnumName(c.type);
  }
  WaitForHome();
}

// In a window taller than the home's shape the lock screen used to be lifted short of the top, and
// it took every touch until it went. Touched all over while it lifts, it lets each touch through.
TEST_F(HomeViewTest, TheLiftingLockScreenTakesNoTouchAndLeavesTheWindow) {
  // Set before the home opens, so that the lock screen is laid out and lifted in the 4:3 window
  // from the start.
  Screen::SetWindowSize(1440, 1080);
  TapTitle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneHomeNew); }, "the home");
  const auto lift = Find<Animation>("LockScreen");
  driver.WaitUntil([&] { return lift->IsPlaying("Lock_Unlock"); }, "the lock screen to lift");
  const Ref<Transform> lock = lift->transform();
  const Rect window{0, 0, Screen::size().x, Screen::size().y};
  int touched = 0;
  // Twelve points are tried on each pass, for as long as the clip plays. In this window the first
  // is at (144, 21.6).
  while (lift->IsPlaying("Lock_Unlock")) {
    for (const float across : {0.1f, 0.5f, 0.9f}) {
      for (const float down : {0.02f, 0.2f, 0.5f, 0.8f}) {
        const Vec2 point = window.size() * Vec2(across, down);
        for (const Ref<GameObject>& hit : EventSystem::RaycastAll(point)) {
          // A hit can be any piece nested in the lock screen, so the walk goes up through the
          // parents until it meets the lock screen or runs out.
          for (Ref<Transform> part = hit->transform(); part; part = part->parent())
            EXPECT_FALSE(part == lock) << hit->name << " of the lock screen takes the touch";
        }
        driver.TapAt(point);
        ++touched;
      }
    }
  }
  // Without this the test would pass untouched if the clip had ended before the loop began.
  EXPECT_GT(touched, 0);
  EXPECT_FALSE(engine::ScreenRect(*lock).Overlaps(window)) << "the lock screen stops short";
  WaitForHome();
}

TEST_F(HomeViewTest, TheHomeKeepsItsPartsInReachAtEveryScreenShape) {
  ReachHome();
  WaitForSilence();
  struct Shape {
    int width;
    int height;
    const char* name;
  };
  for (const Shape& shape :
       {Shape{1920, 1080, "16x9"}, Shape{1440, 1080, "4x3"}, Shape{2520, 1080, "21x9"}}) {
    // The window changes under a home that is already open, so the parts have to move to their new
    // places without a reload. The line is drawn after the change and gets a second to be typed.
    Screen::SetWindowSize(shape.width, shape.height);
    Draw("Look around.");
    driver.Seconds(1);
    for (const char* part : {"PageRight", "PageLeftBadged", "DockToggle", "Option", "PlayerLevel"})
      EXPECT_TRUE(driver.IsTappable(part)) << part << " at " << shape.name;
    EXPECT_TRUE(driver.IsVisible(ByText("Look around."))) << shape.name;
    Shot(fmt::format("home_shape_{}", shape.name));
  }
}

TEST_F(HomeViewTest, TheOpenedDockDimsTheHomeUntilTheDimmingIsTapped) {
  ReachHome();
  EXPECT_FALSE(driver.IsVisible("DockBG"));
  driver.Tap("DockToggle");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("DockList"));
  EXPECT_TRUE(driver.IsVisible("DockBG"));
  EXPECT_FALSE(driver.IsTappable("PageRight")) << "the dimming takes the taps around the dock";
  Shot("home_dock_open");
  // Locate turns the dimming into a point on the screen, and the tap there has to close the dock
  // and the dimming together.
  driver.TapAt(driver.Locate("DockBG"));
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("DockList"));
  EXPECT_FALSE(driver.IsVisible("DockBG"));
  EXPECT_TRUE(driver.IsTappable("PageRight"));
}

TEST_F(HomeViewTest, TheWidgetCardOpensUnderItsSwitchAndHoldsTheSweeps) {
  ReachHome();
  WaitForSilence();
  EXPECT_FALSE(driver.IsTappable("WidgetPanel")) << "the closed card takes no taps";
  driver.Tap("WidgetToggle");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsVisible("WidgetTime"));
  EXPECT_TRUE(driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_WIDGET_TODAY"))));
  Shot("home_widget_open");
  // The finger goes 400 to the left at the height of the card. The same sweep is made again once
  // the card is closed and then reaches Page3, which shows that the card alone held it back.
  Sweep(1400, 1000);
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page2)
      << "no page turns under the card";
  driver.Tap("WidgetToggle");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsTappable("WidgetPanel"));
  Sweep(1400, 1000);
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page3);
}

TEST_F(HomeViewTest, ASweepThatStartsOnTheMissionsPageTurnsItOnlyWhileItShows) {
  ReachHome();
  WaitForSilence();
  driver.Tap("PageLeftBadged");
  driver.Seconds(0.6f);
  ASSERT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page1);
  EXPECT_TRUE(
      GameObject::Find("MissionBoard")->GetComponent<TAVRO::SceneHome::UI::HomeSwipeEvent>());
  // Both sweeps start on the page itself, between the board's tabs and its screen, where the
  // board's own lists do not take them.
  Sweep(425, 825);
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page1)
      << "nothing lies left of the missions";
  // Leftward this time, which brings in the page to the right, the home's middle one. The sweep
  // before went rightward and had no page to bring in.
  Sweep(425, 25);
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page2);
  driver.Frames(1);
  // Passes whether the board is gone altogether or still there without its swipe component.
  EXPECT_FALSE(
      GameObject::Find("MissionBoard") &&
      GameObject::Find("MissionBoard")->GetComponent<TAVRO::SceneHome::UI::HomeSwipeEvent>())
      << "the page's own sweep area goes with it";
}

TEST_F(HomeViewTest, TheTouchVisitIconTakesTheLookOfTheCharacterAndRunsTheVisit) {
  ReachHome();
  const auto ui = HomeUI::Instance();
  EXPECT_FALSE(driver.IsVisible("SkinshipIcon")) << "no touch visit is offered at first";
  int visits = 0;
  HomeSystem::SetOnPlaySkinShip({kNoOwner, [&visits] { ++visits; }});
  ui->SetAvtiveUI(HomeUI::UINumber::SUGGESTION, true);
  // True selects the look over a moving still: the OverStill part replaces Standing, and the
  // message labels turn white. False swaps the two parts back. Both have to run the same visit
  // handler.
  ui->SetUiByCharaType(true);
  driver.Frames(1);
  EXPECT_FALSE(driver.IsVisible("SkinshipIcon/Standing"));
  for (const auto& box : Boxes())
    EXPECT_EQ(box->MessageLabel()->color, Color::White()) << "boxes read over a moving still";
  driver.Tap("SkinshipIcon/OverStill");
  EXPECT_EQ(visits, 1);
  ui->SetUiByCharaType(false);
  driver.Frames(1);
  EXPECT_FALSE(driver.IsVisible("SkinshipIcon/OverStill"));
  driver.Tap("SkinshipIcon/Standing");
  EXPECT_EQ(visits, 2);
  // The handler is held outside this test and refers to the local `visits`, so it must be dropped
  // before that variable goes out of scope.
  HomeSystem::SetOnPlaySkinShip(nullptr);
}

TEST_F(HomeViewTest, AHomeClipCallsBackOnceItEndsAtOnceWithoutItAndNeverForNoClip) {
  ReachHome();
  WaitForSilence();
  using Number = HomeUI::HomeAnimationNumber;
  struct Case {
    Number num;
    int calls;
    const char* why;
  };
  for (const Case& c : {Case{Number::HOME_START, 1, "played to its end"},
                        Case{Number::HOME_OUT, 1, "the home has no such clip: nothing waits"},
                        Case{static_cast<Number>(3), 0, "the number names no clip"}}) {
    int calls = 0;
    const Coroutine play =
        Start(HomeUI::Instance()->PlayHomeAnimation(c.num, {kNoOwner, [&calls] { ++calls; }}));
    // Waits for the coroutine and not for the callback, because the case without a clip never
    // calls back. The count is read right after, so the callback has to come before the coroutine
    // ends.
    driver.WaitUntil([&] { return !play.IsRunning(); }, c.why);
    EXPECT_EQ(calls, c.calls) << c.why;
  }
}

TEST_F(HomeViewTest, TheBackgroundEffectShowsWithItsTextureAndIsAskedForAgainOnReturn) {
  ReachHome();
  driver.WaitUntil([] { return Effect() && Effect()->gameObject()->activeInHierarchy(); },
                   "the hearts of the foyer");
  const Ref<ParticleSystem> hearts = Effect();
  ASSERT_TRUE(hearts->material && hearts->material->mainTexture);
  Shot("home_background_effect");

  // Emptied by hand, so that a texture found here later can only come from the new request.
  hearts->material->mainTexture = nullptr;
  HomeUI::AgainSetBackGroundEffectTexture();
  driver.WaitUntil([&] { return static_cast<bool>(hearts->material->mainTexture); },
                   "the texture again");
  EXPECT_TRUE(hearts->gameObject()->activeInHierarchy());

  // This is the player's saved setting, not a switch of the background. It takes effect when the
  // background is created again below, and is turned back on at the end.
  TAVRO::Data::SaveData::Instance().userData.SetIsEffect(false);
  const auto manager = Find<BackGroundManager>("BackGroundRoot");
  manager->StartCoroutine(manager->Create(manager->BackGroundId(), true));
  driver.WaitUntil([&] { return manager->IsBgLoaded(); }, "the background");
  driver.Frames(1);
  EXPECT_FALSE(Effect()) << "effects switched off make none";
  TAVRO::Data::SaveData::Instance().userData.SetIsEffect(true);
}

TEST_F(HomeViewTest, TheHomesOpeningCutShortByAScreenOverItEndsInPlaceForTheReturn) {
  ReachHome();
  WaitForSilence();
  const auto ui = HomeUI::Instance();
  const auto page = GameObject::Find("HomePage")->GetComponent<CanvasGroup>();
  const auto dock = GameObject::Find("Dock")->transform();
  // Taken before the opening plays, while the dock is at rest, to compare with after the cut.
  const Vec3 dockAtRest = dock->position();
  ui->StartCoroutine(ui->PlayHomeAnimation(HomeUI::HomeAnimationNumber::HOME_START));
  // Lets the opening get under way, so that hiding the screen interrupts it midway.
  driver.Frames(1);
  // The login bonuses hide the home's screen as they come up over it, as soon as a player who
  // taps on at once brings them.
  TAVRO::Home::SetHomeScreenActive(false);
  driver.Frames(2);
  TAVRO::Home::SetHomeScreenActive(true);
  driver.Seconds(1);
  EXPECT_EQ(page->alpha, 1) << "the header and the page's buttons show again";
  EXPECT_EQ(dock->position(), dockAtRest) << "the dock is back in its place";
  EXPECT_TRUE(driver.IsVisible("Option"));
  Shot("home_after_cut_opening");
}

}  // namespace

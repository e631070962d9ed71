/*
 * Drives the launcher bar through the running game: from the home into the phone app, where the
 * launcher button appears, and on into the bar and its slots. The tests check which icons the bar
 * holds, what closes it, and which layer takes a tap or the back key when a help modal or a
 * lesson's filter lies above. State is read from the Launcher singleton and the loaded scenes,
 * while input goes through the driver. The last suite repeats the walk for each screen shape.
 */
#include "home/launcher/launcher.h"

#include <gmock/gmock.h>

#include "core/app/app_scene_base.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/icons/event_menu_ui.h"
#include "tests/home/home_test.h"
#include "tests/support/shape_look.h"
#include "title/tutorial/tutorial_filter.h"
#include "ui_common/modal/modal_help.h"
#include "ui_common/modal/modal_manager.h"

namespace LauncherTest {

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Launcher::Launcher;

class LauncherTest : public HomeTest {
 protected:
  void SetUp() override { WriteCardsApp(); }

  // Needs an app with the launcher button on screen, as the home itself has none. IsOpenLauncher
  // turning true is not the end of the wait: half a second more passes before callers tap a slot
  // or press back.
  void OpenBar() {
    driver.Tap("Launcher/LauncherButton");
    driver.WaitUntil([] { return Launcher::IsOpenLauncher(); }, "the bar");
    driver.Seconds(0.5f);
  }

  static bool Loaded(SceneId scene) { return SceneManager::IsLoaded(scene); }
};

TEST_F(LauncherTest, AnIconOfTheBarTakesThePlaceOfTheAppAndHomeClosesThemAll) {
  ReachHome();
  WaitForSilence();
  EXPECT_FALSE(driver.IsVisible("Launcher/LauncherButton")) << "the home has no bar";
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("Launcher/LauncherButton");
  OpenBar();
  const auto& icons = Launcher::Instance()->Icons();
  std::vector<std::string> names;
  for (const auto& icon : icons) names.push_back(EnumName(icon->AppType()));
  // The order is the slot order, so Card, the third name, is the one tapped as Slot3/Icon_Card
  // below.
  EXPECT_THAT(names, ::testing::ElementsAre("Quest", "Gacha", "Card", "Todo", "Event"))
      << "the sample world's festival is on";
  EXPECT_TRUE(icons.back()->GetComponent<TAVRO::SceneHome::UI::MenuIcon::EventMenuUI>())
      << "the fifth is the event's own icon, which opens its event";
  EXPECT_FALSE(driver.IsVisible(ByText("No event now")));
  Shot("launcher_open");

  // Set by hand, so the false expected after the tap can only come from opening the app through
  // the bar.
  TAVRO::SceneBattle::CurrentOption().isBackBtnQuest = true;
  driver.Tap("Launcher/Bar/Slots/Slot3/Icon_Card/Button");
  driver.WaitFor("CardsTitle");
  EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().isBackBtnQuest)
      << "an app opened from the bar is no way back to a quest map";
  // The phone scene must unload as well: the new app replaces the old one and is not stacked on
  // it.
  driver.WaitUntil([] { return !Loaded(SceneId::ScenePhone); }, "the phone app to go");
  driver.WaitUntil([] { return !Launcher::IsOpenLauncher(); }, "the bar to close by itself");

  // Set again for the opposite case. The same slot is tapped while its scene is already loaded, so
  // the bar just closes and the flag must stay true.
  TAVRO::SceneBattle::CurrentOption().isBackBtnQuest = true;
  OpenBar();
  driver.Tap("Launcher/Bar/Slots/Slot3/Icon_Card/Button");
  driver.WaitUntil([] { return !Launcher::IsOpenLauncher(); }, "the bar to close");
  EXPECT_TRUE(Loaded(SceneId::SceneContacts)) << "the app on screen is not opened again";
  EXPECT_TRUE(TAVRO::SceneBattle::CurrentOption().isBackBtnQuest) << "nothing was opened";

  OpenBar();
  driver.Tap("Launcher/Bar/HomeButton");
  driver.WaitUntil([] { return !Loaded(SceneId::SceneContacts); }, "the cards app to close");
  WaitForHome();
  driver.WaitUntil([] { return !Launcher::IsOpenLauncher(); }, "the bar to close");
  EXPECT_FALSE(driver.IsVisible("Launcher/LauncherButton"));
}

TEST_F(LauncherTest, BeforeTheQuestLessonIsDoneTheBarOffersNoEvent) {
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("Launcher/LauncherButton");
  // Puts the quest lesson back to a step before End. The bar keeps the icons it has, so Initialize
  // runs after each change of step to build them anew.
  TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Quest, TutorialStep::TeamEdit2,
                                   false);
  Run(Launcher::Initialize());
  OpenBar();
  EXPECT_EQ(Launcher::Instance()->Icons().size(), 4u) << "the four apps stay";
  EXPECT_TRUE(driver.IsVisible(ByText("No event now")));
  Shot("launcher_no_event");

  // The bar is closed before the lesson is ended, so the second Initialize rebuilds the icons of a
  // closed bar.
  driver.Back();
  driver.WaitUntil([] { return !Launcher::IsOpenLauncher(); }, "the bar to close");
  TutorialManager::SetTutorialStep(TAVRO::Network::TutorialType::Quest, TutorialStep::End, false);
  Run(Launcher::Initialize());
  EXPECT_EQ(Launcher::Instance()->Icons().size(), 5u) << "the event comes back in the fifth slot";
}

TEST_F(LauncherTest, TheBackKeyClosesTheBarOnceItIsIn) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("Launcher/LauncherButton");
  OpenBar();
  driver.Back();
  driver.WaitUntil([] { return !Launcher::IsOpenLauncher(); }, "the bar to close");
  EXPECT_TRUE(Loaded(SceneId::ScenePhone)) << "the back key closed only the bar";
}

TEST_F(LauncherTest, TheHelpButtonOpensTheHelpOverTheBarAndTheBackKeyClosesOnlyIt) {
  using TAVRO::Modal::ModalManager;
  using TAVRO::Option::Modal::ModalHelp;
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("Launcher/LauncherButton");
  OpenBar();
  driver.Tap("Launcher/Bar/HelpButton");
  driver.WaitFor(ByText("How to Play"));
  driver.Seconds(0.5f);
  Shot("launcher_help");

  // The help and the bar are both open here. One back press takes the upper layer only, so a
  // second one would be needed to close the bar.
  driver.Back();
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalHelp>(); }, "the help to go");
  EXPECT_TRUE(Launcher::IsOpenLauncher()) << "the back key closed only the help";
}

TEST_F(LauncherTest, ALessonsDarkLayerCoversTheButtonAndTakesItsTap) {
  using TAVRO::Tutorial::TutorialManager;
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("Launcher/LauncherButton");
  // A stand-alone panel given to the filter as its lit part. The launcher button is not passed, so
  // it ends up under the dark layer.
  const Ref<GameObject> lit =
      ShowXml(R"(<Panel name="Lit" pos="0 0" size="300 120" color="@rose"><Button/></Panel>)");
  int darkTaps = 0;
  const auto filter = TutorialManager::CreateFilter({lit->transform()});
  // The handler holds darkTaps by reference, so the filter must not hear taps after this test's
  // body ends; RemoveAll below takes it away in time.
  filter->OnClick = {filter.get(), [&] { ++darkTaps; }};
  driver.Frames(2);
  Shot("launcher_under_a_lesson");
  // Taps a point on the screen and not a named object, so whatever lies on top there receives it,
  // which is what this test is about.
  driver.TapAt(
      engine::ScreenRect(*Launcher::Instance()->transform()->Find("LauncherButton")).center());
  // Gives a bar that did open time to report it, since the next check expects that nothing
  // happened.
  driver.Seconds(0.5f);
  EXPECT_FALSE(Launcher::IsOpenLauncher()) << "the bar opened from under the lesson";
  EXPECT_EQ(darkTaps, 1) << "the lesson did not hear the tap";

  TutorialManager::RemoveAll();
  driver.Frames(2);
  OpenBar();
  EXPECT_TRUE(Launcher::IsOpenLauncher()) << "the bar is back over the app after the lesson";
}

TEST_F(LauncherTest, TheButtonLeavesTheScreensCornerButtonsFree) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor("Launcher/LauncherButton");
  // Where the card page keeps its level-up button, on a screen's own canvas.
  const Ref<GameObject> screen = ShowXml(R"(<Panel name="Screen" anchor="fill">
      <Canvas sortingOrder="5"/>
      <Panel name="CornerAction" anchor="bottom-right" pos="-110 34" size="340 88" color="@rose">
        <Button/></Panel></Panel>)");
  driver.Seconds(0.2f);
  const auto button = Launcher::Instance()->transform()->Find("LauncherButton");
  // Two separate conditions: the rectangles must not overlap, and the launcher button must still
  // take taps with another screen's canvas present.
  EXPECT_FALSE(engine::ScreenRect(*button).Overlaps(
      engine::ScreenRect(*screen->transform()->Find("CornerAction"))));
  EXPECT_TRUE(driver.IsTappable("Launcher/LauncherButton"));
}

// Wraps LauncherTest, so OpenBar and the home helpers stay usable while the shape comes in as the
// test parameter.
class LauncherShapeTest : public ShapedTest<LauncherTest> {
 protected:
  LauncherShapeTest() : ShapedTest("launcher") {}
};

TEST_P(LauncherShapeTest, TheHomeItsAppsAndTheBarFitTheScreen) {
  ReachHome();
  WaitForSilence();
  Look("home");
  ShowAppList();
  Look("apps");
  driver.Tap("Icon_Phone");
  driver.WaitFor("Launcher/LauncherButton");
  driver.Seconds(0.5f);
  Look("button");
  OpenBar();
  // Asks whether each button could be tapped without tapping it, because a real tap would close
  // the bar before the last picture.
  for (const char* button :
       {"Launcher/Bar/HomeButton", "Launcher/Bar/HelpButton",
        "Launcher/Bar/Slots/Slot1/Icon_Quest/Button", "Launcher/Bar/Slots/Slot4/Icon_Todo/Button"})
    EXPECT_TRUE(driver.IsTappable(button)) << button;
  Look("open");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LauncherShapeTest, ::testing::ValuesIn(kScreenShapes), ShapeName);

}  // namespace
}  // namespace LauncherTest

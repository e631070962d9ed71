/*
 * Walks through the whole settings app as a player would, from the home's button to its tabs,
 * dialogs and ways out. The fixture's helpers bring a test to the menu or the system view, and
 * Root gives the stack of open views whose size tells how deep the player is. Values chosen in a
 * tab are compared with the save data before and after OK. The last fixture repeats the walk
 * through the tabs in other window shapes and languages, mostly for the pictures.
 */
#include <gmock/gmock.h>

#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"
#include "options/root/option_root.h"
#include "tests/home/home_test.h"
#include "tests/support/screen_shape.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/modal_web_view.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Data::SaveData;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Modal::ModalManager;
using TAVRO::Modal::ModalWebView;
using TAVRO::Option::OptionRoot;

/// The settings app, opened from the home's settings button against the server.
class OptionAppTest : public HomeTest {
 protected:
  // Ends on the menu, which is then the one view on the root's stack; the counts in the tests
  // start from there.
  void OpenSettings() {
    ReachHome();
    WaitForSilence();
    driver.Tap("HomeHeader/Counters/Option");
    driver.WaitFor(ByText(LocalizeManager::Get("OPTION_SYSTEM_TITLE")));
    driver.Frames(30);
  }
  static Ref<OptionRoot> Root() { return GameObject::Find("Root")->GetComponent<OptionRoot>(); }
  // The menu and the pages above it share one title bar, so its text tells which of them is on
  // top.
  static std::string Title() {
    return GameObject::Find("TitleBar")->transform()->Find("textTitle")->GetComponent<Text>()->text;
  }
  static TAVRO::Data::UserData& settings() { return SaveData::Instance().userData; }
  /// Until the page has come in. Its loading mark shows only once the load has started, so
  /// waiting for the mark to go could end before the page was asked for.
  void WaitForPage() {
    driver.WaitFor("Modal_WebView/Card/Close");
    driver.WaitUntil(
        [] {
          // Looked up anew on each try and tested before use, since the dialog may not be there on
          // a given frame. A page without blocks still counts as loading.
          const auto modal = GameObject::Find("Modal_WebView");
          return modal && !modal->GetComponent<ModalWebView>()->View()->Page().blocks.empty();
        },
        "the page to come in");
    driver.Seconds(0.5f);
  }
  /// Until no dialog moves: the back key does nothing meanwhile.
  void WaitForStill() {
    driver.WaitUntil([] { return !TAVRO::Common::Loading::LoadingManager::IsViewSimple(); },
                     "the dialogs to settle");
  }
  void OpenSystem() {
    driver.Tap(ByText(LocalizeManager::Get("OPTION_SYSTEM_TITLE")));
    driver.Frames(30);
  }
};

TEST_F(OptionAppTest, TheMenuLeadsToTheSystemViewAndBackThenHome) {
  ReachHome();
  WaitForSilence();
  Shot("home_settings_button");
  driver.Tap("HomeHeader/Counters/Option");
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_SYSTEM_TITLE")));
  driver.Frames(30);
  EXPECT_EQ(Title(), LocalizeManager::Get("OPTION_TOP_TITLE"));
  EXPECT_TRUE(driver.IsVisible(ByText(LocalizeManager::Get("COMMON_HOME"))))
      << "the title bar leads back to the home";
  Shot("option_top");

  OpenSystem();
  EXPECT_EQ(Title(), LocalizeManager::Get("OPTION_SYSTEM_TITLE"));
  // The menu counts as a view too: one on the menu, two with the system view above it, and one
  // again after the back key.
  EXPECT_EQ(Root()->Views().size(), 2u);
  EXPECT_TRUE(driver.IsVisible("RowBGM"));
  Shot("option_system_sound");

  driver.Back();
  driver.Frames(30);
  EXPECT_EQ(Root()->Views().size(), 1u);
  EXPECT_EQ(Title(), LocalizeManager::Get("OPTION_TOP_TITLE"));
  EXPECT_FALSE(driver.IsVisible("RowBGM"));

  driver.Tap(ByText(LocalizeManager::Get("COMMON_HOME")));
  // The scene goes away some frames after the tap, so its unloading is awaited before the home is
  // expected.
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneOption); },
                   "the app to close");
  WaitForHome();
}

// Deciding in a tab returns to the menu; the back key there then closes the app, so no stale
// return is left on the back-key stack.
TEST_F(OptionAppTest, BattleDisplayKeepsItsCopiesUntilOk) {
  OpenSettings();
  OpenSystem();
  driver.Tap("BattleTab");
  driver.Frames(10);
  EXPECT_FALSE(driver.IsTappable("Full")) << "the setting in force cannot be chosen again";
  driver.Tap("Simple");
  driver.Tap("Fever/Switch");
  const Ref<Slider> slider =
      GameObject::Find("Brightness")->transform()->Find("Slider")->GetComponent<Slider>();
  slider->SetValue(3);
  // Gives the switch and the slider time to report their changes, so that the check below would
  // notice one stored too early.
  driver.Frames(2);
  EXPECT_EQ(settings().BattleSetting(), TAVRO::Data::UserData::BattleSettingType::Full)
      << "nothing is stored before OK";
  Shot("option_system_battle");

  driver.Tap("BattleOk");
  driver.Frames(30);
  EXPECT_EQ(settings().BattleSetting(), TAVRO::Data::UserData::BattleSettingType::Simple);
  // The slider's 3 is stored as 0.3, a tenth of its number. The comparison allows for float
  // rounding.
  EXPECT_FLOAT_EQ(settings().BattleBackGroundBrightness(), 0.3f);
  EXPECT_FALSE(settings().IsBattleFever());
  // The switch that was not touched keeps its value when OK stores the whole tab.
  EXPECT_TRUE(settings().IsBattleSkill());
  EXPECT_EQ(Root()->Views().size(), 1u);
  driver.Back();
  driver.WaitUntil([] { return !SceneManager::IsLoaded(SceneId::SceneOption); },
                   "the back key to close the app at once");

  // Starting the game anew makes the check read what was written to the file, not what the tab
  // left in memory.
  Relaunch();
  EXPECT_EQ(SaveData::Instance().userData.BattleSetting(),
            TAVRO::Data::UserData::BattleSettingType::Simple)
      << "OK saved the file";
}

// The new level is applied behind a fade that blocks touch; the menu coming back lifts it.
TEST_F(OptionAppTest, ANewGraphicsLevelIsAppliedAndTheMenuTakesTouchAgain) {
  // Puts another level in force first, so that Low is a real change and its toggle can be tapped.
  settings().SetPerformance(TAVRO::Data::UserData::PerformanceType::High);
  OpenSettings();
  OpenSystem();
  driver.Tap("PerformanceTab");
  driver.Frames(10);
  driver.Tap("Low");
  driver.Tap("PerformanceOk");
  driver.WaitUntil([] { return Root()->Views().size() == 1; }, "the menu");
  EXPECT_EQ(SaveData::Instance().userData.Performance(),
            TAVRO::Data::UserData::PerformanceType::Low);
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_SYSTEM_TITLE")));
  // The view count may be back to one before the fade has gone, so it gets a second before touch
  // is tested.
  driver.Seconds(1);
  EXPECT_TRUE(driver.IsTappable("System")) << "the fade's touch block is lifted";
  Shot("option_after_performance");
}

TEST_F(OptionAppTest, TheDocumentsOpenTheLocalServersPagesAndTheCreditsOverTheMenu) {
  OpenSettings();
  driver.Tap("Other");
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_OTHER_PRIVACYPOLICY")));
  driver.Seconds(0.5f);
  Shot("option_other");
  driver.Tap(ByText(LocalizeManager::Get("OPTION_OTHER_PRIVACYPOLICY")));
  WaitForPage();
  const Ref<ModalWebView> privacy = GameObject::Find("Modal_WebView")->GetComponent<ModalWebView>();
  // Compares the end of the address alone, leaving the server's own part of it free.
  EXPECT_THAT(privacy->View()->Url(),
              testing::EndsWith("banner/store.php?f=Privacy_Policy.txt&env=prd"));
  EXPECT_EQ(privacy->View()->Page().title, "Privacy Policy");
  Shot("option_privacy");
  driver.Back();
  driver.WaitUntil([] { return !ModalManager::IsOpen<ModalWebView>(); }, "the page to close");

  driver.Tap(ByText(LocalizeManager::Get("OPTION_CREDIT_TITLE")));
  driver.WaitFor("ModalCredit/Card/Close");
  driver.Seconds(0.5f);
  Shot("option_credits");
  driver.Back();
  driver.WaitUntilGone("ModalCredit/Card/Close");
  WaitForStill();
  EXPECT_TRUE(driver.IsVisible("ModalOther/Card/Close")) << "the credits close alone";
  WaitForStill();
  driver.Back();
  driver.WaitUntilGone("ModalOther/Card/Close");

  driver.Tap("ContactUs");
  // Neither the questions nor the support have an address: their buttons are out of reach.
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_CONTACTS_2")));
  for (const char* key : {"OPTION_CONTACTS_1", "OPTION_CONTACTS_2"}) {
    EXPECT_FALSE(driver.IsTappable(ByText(LocalizeManager::Get(key)))) << key;
  }
  Shot("option_contact");
  // Closed by a tap beside the card, where the dialogs above were closed with the back key, so
  // both ways out are covered.
  driver.Tap("ModalContact/Shade");
  driver.WaitUntilGone("ModalContact/Card/Close");
  WaitForStill();
  EXPECT_TRUE(driver.IsTappable("System")) << "the menu takes touch again";

  // The help dialog is the scene's own, handed this root, and only hidden when it closes.
  driver.Tap("Help");
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_HELP_1")));
  const auto help = Root()->gameObject()->GetComponentInChildren<TAVRO::Option::Modal::ModalHelp>();
  ASSERT_TRUE(help) << "the help dialog lies in the settings scene";
  EXPECT_EQ(help->root.get(), Root().get());
  driver.Seconds(0.5f);
  Shot("option_help");
  driver.Back();
  driver.WaitUntilGone(ByText(LocalizeManager::Get("OPTION_HELP_1")));
  EXPECT_TRUE(help) << "kept for the next opening";
  WaitForStill();
  driver.Tap("Help");
  driver.WaitFor(ByText(LocalizeManager::Get("OPTION_HELP_1")));
  // The dialog is kept between openings, so building the topics again without clearing them would
  // leave sixteen buttons here.
  EXPECT_EQ(help->Buttons().size(), 8u) << "one set of topics after a second opening";
}

TEST_F(OptionAppTest, AMailIsHandedToTheMailProgramAsItIsGiven) {
  // Called directly, because the contact dialog's buttons cannot be tapped without an address.
  // Subject and body go into the link as given: the space in "A b" stays a space.
  TAVRO::Option::Modal::ModalContact::OpenMailer("help@tavro.example", "Hello", "A b");
  // Stops the test if no address was opened, since back() on an empty list is undefined.
  ASSERT_FALSE(Application::openedUrls().empty());
  EXPECT_EQ(Application::openedUrls().back(), "mailto:help@tavro.example?subject=Hello&body=A b");
}

TEST_F(OptionAppTest, BackToTitleRestartsTheGameWithoutAsking) {
  OpenSettings();
  driver.Tap("ReturnTop");
  driver.WaitUntil([] { return static_cast<bool>(TAVRO::SceneTitle::SceneTitle::Current()); },
                   "the title");
  driver.WaitFor("GameStart");
  ForgiveSoundSetUp();
}

TEST_F(OptionAppTest, PerformanceAndLanguageTabsShowTheSettingsInForce) {
  // Set before the settings open, so that the tab is built with this level in force.
  settings().SetPerformance(TAVRO::Data::UserData::PerformanceType::Middle);
  OpenSettings();
  OpenSystem();
  driver.Tap("PerformanceTab");
  driver.Frames(10);
  EXPECT_FALSE(driver.IsTappable("Middle"));
  EXPECT_TRUE(GameObject::Find("Middle")->GetComponent<Toggle>()->interactable)
      << "the chosen level only stops taking touches, keeping its colours";
  EXPECT_TRUE(driver.IsTappable("Low"));
  EXPECT_TRUE(driver.IsTappable("High"));
  Shot("option_system_performance");

  driver.Tap("LanguageTab");
  driver.Frames(30);
  EXPECT_FALSE(driver.IsTappable("English")) << "the language in force";
  Shot("option_system_language");
}

// Adds a window shape and a language as the parameter. Deriving from OptionAppTest brings in its
// helpers but does not run its tests again, as those belong to that fixture.
class OptionScreenTest : public OptionAppTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  // The window size is set through a static call and outlives the fixture. Without the reset, the
  // tests that follow would run in the last shape.
  void TearDown() override {
    ScreenShape::Reset();
    OptionAppTest::TearDown();
  }
};

TEST_P(OptionScreenTest, EveryTabSpeaksTheLanguageInTheShape) {
  const ScreenShape& c = GetParam();
  // Language and size are both set before the home is reached, so that the settings open in them
  // instead of changing while on show.
  settings().SetLanguageId(c.language);
  Screen::SetWindowSize(c.width, c.height);
  OpenSettings();
  // Keeps the pictures of the runs apart: for the first shape the names end in _1440x1080.
  const std::string shape = fmt::format("{}_{}x{}", EnumName(c.language), c.width, c.height);
  Shot("option_top_" + shape);
  // Holds the menu's labels to one line, where a translation too long for its button would wrap
  // onto a second. Texts under other object names may take more.
  for (const Ref<Text>& label : GameObject::Find("TopView")->GetComponentsInChildren<Text>()) {
    if (label->name() == "text") EXPECT_EQ(label->layout().lines.size(), 1u) << label->text;
  }
  OpenSystem();
  // The sound tab is the one on show when the system view opens, so its picture is taken without a
  // tap and the loop below leaves it out.
  Shot("option_SoundTab_" + shape);
  for (const std::string tab : {"LanguageTab", "PerformanceTab", "BattleTab"}) {
    driver.Tap(tab);
    driver.Frames(30);
    Shot("option_" + tab + "_" + shape);
  }
}

// Three runs and not every combination: 4:3 in Japanese, 21:9 in Korean and 16:9 in Traditional
// Chinese.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OptionScreenTest,
    ::testing::Values(ScreenShape{TAVRO::Network::LanguageId::Japanese, 1440, 1080},
                      ScreenShape{TAVRO::Network::LanguageId::Korean, 2520, 1080},
                      ScreenShape{TAVRO::Network::LanguageId::ChineseTraditional, 1920, 1080}));

}  // namespace

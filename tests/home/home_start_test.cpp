/*
 * Follows the home from the title tap to the greeting and checks what surrounds that start: which
 * requests go out and how many at once, his idle lines, the quit question, the offer to resume a
 * part, the first lesson and an app that is still closing. Tests that need special server data set
 * it at the title, before the home asks for it. Where the order or number of requests matters, the
 * server holds its answers back, so that what has arrived shows what the client sends without
 * waiting. The checks of final counts come after the answers are released and the network rests.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/dressup/dressup_set_manager.h"
#include "devserver/player/play_saves.h"
#include "devserver/player/tutorials.h"
#include "engine/step/time.h"
#include "home/chara/character_manager.h"
#include "home/csv/home_csv_manager.h"
#include "home/icons/app_grid_ui.h"
#include "home/icons/app_icon_dock_ui.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "home/scene/scene_home.h"
#include "home/system/home_system.h"
#include "net/api/quest.h"
#include "net/api/system.h"
#include "net/network_manager.h"
#include "tests/home/home_test.h"
#include "title/scene/scene_title.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::HomeIcon;
using TAVRO::Network::TutorialType;
using TAVRO::SceneHome::HomeSystem;
using TAVRO::SceneHome::UI::HomeUI;
using TAVRO::SceneTitle::SceneTitle;
using ::testing::Contains;
using ::testing::ElementsAre;

// Adds nothing to the base: each test chooses whether to begin at the title or on the home.
class HomeStartTest : public HomeTest {};

TEST_F(HomeStartTest, TitleTapLeadsThroughTheLockScreenToAGreetingHome) {
  TapTitle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneHomeNew); }, "the home");
  // The scene is loaded before its loading view goes; the lock screen can be looked at only after
  // both.
  driver.WaitUntil([] { return !LoadingManager::IsViewSimple(); }, "the loading to end");
  EXPECT_TRUE(driver.IsVisible("LockScreen/LockTime")) << "the lock screen rests before it unlocks";
  Shot("home_lock_screen");
  WaitForHome();
  EXPECT_FALSE(driver.IsVisible("LockScreen/LockTime"));
  EXPECT_EQ(TAVRO::SceneHome::UI::HomeUI::Instance()->CurrentState(),
            TAVRO::SceneHome::UI::HomeUI::State::Page2)
      << "the home opens on its middle page";
  EXPECT_TRUE(driver.IsVisible("HomePage/HomeHeader"));
  EXPECT_EQ(Character()->LastReaction(), "login");
  driver.WaitUntil([] { return !Sound::Manager::IsLoadVoice(); }, "his voice to load");
  // One frame for the character to pick up the voice source that has just loaded.
  driver.Frames(1);
  // Without this, two empty sources would compare equal below and the check would prove nothing.
  ASSERT_TRUE(Sound::Manager::CurrentVoiceSource());
  EXPECT_EQ(Character()->LipSyncSource(), Sound::Manager::CurrentVoiceSource())
      << "his mouth follows the voice once it has loaded";
  const std::string music = TAVRO::Data::DressupSetManager::GetBgmPathByHomeChara();
  // Keeps the wait below from being satisfied by an empty name.
  ASSERT_FALSE(music.empty());
  driver.WaitUntil([&] { return Sound::Manager::CurrentBgmId() == music; }, "his set's music");
  driver.Seconds(2);
  Shot("home_login");

  for (const char* name : {"info/getHomeData", "gacha/getList", "widget/getList"})
    EXPECT_GE(server.Count(name), 1) << name;
  WaitForNetwork();
  // Exact counts, unlike the lists above: six badge calls and two more that belong to a start from
  // the title, eight together.
  EXPECT_EQ(CountOf(kBadgeCalls), 6);
  EXPECT_EQ(CountOf(kTitleOnlyBadgeCalls), 2);
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);

  std::vector<std::string> dock;
  // Read from the dock as shown, so the check covers the order and the number of icons as well as
  // their types.
  for (const auto& icon : TAVRO::SceneHome::UI::AppMenuManager::Dock()->GridDock()->Icons())
    dock.push_back(std::string(EnumName(icon->AppType())));
  EXPECT_THAT(dock, ElementsAre("Quest", "Gacha", "Card")) << "a fresh layout's dock";
}

// Each of the three is held unanswered, so all three arrive only if none waits for another.
TEST_F(HomeStartTest, TheCharactersReactionTableGoesWithTheHomeScene) {
  using TAVRO::SceneHome::CSV::HomeCsvManager;
  ReachHome();
  // The table must be filled first, or finding it empty later would say nothing about its being
  // cleared.
  ASSERT_FALSE(HomeCsvManager::GetCharaCsv().empty());
  SceneManager::Load(SceneId::SceneTitle);
  driver.WaitUntil([] { return static_cast<bool>(SceneTitle::Current()); }, "the title");
  EXPECT_TRUE(HomeCsvManager::GetCharaCsv().empty()) << "the next home reads his table again";
  ForgiveSoundSetUp();
}

TEST_F(HomeStartTest, TheHomeDataAndTheGachaAndWidgetListsAreAskedForTogether) {
  const char* const together[] = {"info/getHomeData", "gacha/getList", "widget/getList"};
  for (const char* name : together) server.Fail(name, Fault::Stall());
  TapTitle();
  driver.WaitUntil(
      [&] {
        return std::ranges::all_of(together,
                                   [&](const char* name) { return server.Count(name) == 1; });
      },
      "all three while none is answered");
  // Lets the held requests be answered so the start can finish. The counts after it are still 1,
  // so holding them led to no repeats.
  server.Recover();
  WaitForHome();
  for (const char* name : together) EXPECT_EQ(server.Count(name), 1) << name;
}

TEST_F(HomeStartTest, AtMostFiveBadgeRequestsAreInFlight) {
  // Every badge call is stalled every time. As none can finish, the number received is the number
  // in flight.
  for (const auto& name : kBadgeCalls) server.Fail(name, Fault::Stall(), TestServer::kAlways);
  for (const auto& name : kTitleOnlyBadgeCalls)
    server.Fail(name, Fault::Stall(), TestServer::kAlways);
  TapTitle();
  driver.WaitUntil([&] { return CountOf(kBadgeCalls) + CountOf(kTitleOnlyBadgeCalls) == 5; },
                   "five badge requests");
  // Leaves time for a sixth request to slip out, were the limit not kept.
  driver.Seconds(3);
  EXPECT_EQ(CountOf(kBadgeCalls) + CountOf(kTitleOnlyBadgeCalls), 5) << "no sixth while five wait";
  EXPECT_EQ(server.Count("flickreel/getList"), 1) << "the newest push is served first";
  server.Recover();
  WaitForHome();
  WaitForNetwork();
  // With the answers flowing, the three that had waited follow the first five: 6 + 2 = 8, none
  // lost and none sent twice.
  EXPECT_EQ(CountOf(kBadgeCalls) + CountOf(kTitleOnlyBadgeCalls), 8);
}

TEST_F(HomeStartTest, CharacterAnswersATapIgnoresTapsWhileSpeakingAndSpeaksUpWhenLeftAlone) {
  ReachHome();
  // He ignores taps while he speaks, so the greeting has to be over before the first one.
  driver.WaitUntil([] { return !HomeChara::CharacterManager::IsPlayingReaction(); },
                   "the greeting to end");
  driver.Tap("CharaTouch");
  EXPECT_EQ(Character()->LastReaction(), "tap_chara");
  // He speaks in whichever box the line drew.
  const auto line = [] {
    // The message box is asked for at each call, because another line may use another box.
    return TAVRO::SceneHome::UI::HomeUI::Instance()
        ->CurrentTargetMessageBox()
        ->DrawMessages()
        .front();
  };
  const std::string first = line();
  driver.Tap("CharaTouch");
  EXPECT_EQ(line(), first) << "a tap while he speaks starts nothing";
  // Taken right after his line began; the difference below is therefore about the length of the
  // line.
  const double spoken = Time::time();
  driver.WaitUntil([] { return !HomeChara::CharacterManager::IsPlayingReaction(); },
                   "the line to end");
  const double heard = Time::time() - spoken;
  // The line must last clearly longer than the 0.1 tolerance below. Otherwise an idle time counted
  // from its end, near 0, could pass for one counted from its start.
  ASSERT_GT(heard, 0.5);
  EXPECT_NEAR(HomeSystem::Instance()->LeavePlayTimeCount(), heard, 0.1)
      << "the idle time runs from the start of his line, not its end";
  const auto lineShown = [] {
    return TAVRO::SceneHome::UI::HomeUI::Instance()
        ->CurrentTargetMessageBox()
        ->gameObject()
        ->activeInHierarchy();
  };
  // Part of the idle time has already run while he spoke, so it is taken off. This stops one
  // second short of the limit; the two seconds further down go one second past it. With a limit of
  // 30 and a line of 4, that would be a wait of 25, reaching 29 and then 31.
  driver.Seconds(HomeSystem::kLeavePlayTime - heard - 1);
  EXPECT_EQ(Character()->LastReaction(), "tap_chara");
  EXPECT_TRUE(lineShown() && line() == first) << "a said line stays up until his next";
  driver.Seconds(2);
  EXPECT_EQ(Character()->LastReaction(), "placed");
  EXPECT_TRUE(lineShown()) << "the idle line shows in its place";
  Shot("home_placed");
}

TEST_F(HomeStartTest, TheBackKeyOnTheHomeAsksWhetherToQuitAndAsksAgainAfterNo) {
  ReachHome();
  WaitForSilence();
  const auto question = ByText(LocalizeManager::Get("MODAL_QUIT_TEXT"));
  driver.Back();
  driver.WaitFor(question);
  driver.Tap(ByText(LocalizeManager::Get("MODAL_QUIT_NO")));
  // The first question must be gone, or the last wait would find it instead of the second one.
  driver.WaitUntilGone(question);
  driver.Back();
  driver.WaitFor(question);
}

// A side page or the dock's list is shut by the back key before it may ask to quit.
TEST_F(HomeStartTest, TheBackKeyAsksToQuitOnEveryPageOfTheHome) {
  ReachHome();
  WaitForSilence();
  ShowAppList();
  driver.Back();
  driver.WaitFor(ByText(LocalizeManager::Get("MODAL_QUIT_TEXT")));
  // The question comes at the first press, and the app list is still the current page beneath it.
  EXPECT_EQ(HomeUI::Instance()->CurrentState(), HomeUI::State::Page3) << "the page stays";
}

TEST_F(HomeStartTest, InterruptedPartIsOfferedAgainUntilItIsDeleted) {
  constexpr int kPartId = 1010101;
  ReachTitle();
  OnServer([](devserver::Call& call) {
    auto& part = call.Get<devserver::PlaySaves>().part;
    // An id together with the status in progress is what makes the start offer the part again. It
    // is set before the tap, while the home has not yet started.
    part.id = kPartId;
    part.battle_status = ToInt(devserver::PlaySaves::PartSave::BattleStatus::IN_PROGRESS);
  });
  driver.Tap("GameStart");
  const auto text = [](const char* key) { return ByText(LocalizeManager::Get(key)); };
  driver.WaitFor(text("HOME_FOUND_QUEST_SAVE_DATA"));
  driver.Seconds(0.5f);
  Shot("home_resume_offer");
  driver.Tap(text("HOME_MODAL_BUTTON_NOT_REPLAY"));
  driver.WaitFor(text("HOME_WARNING_DELETE_QUEST_SAVE_DATA"));
  // Declining the deletion leads back to the offer, not into the home, and nothing has been sent
  // to the server so far.
  driver.Tap(text("HOME_MODAL_BUTTON_NOT_DELETE"));
  driver.WaitFor(text("HOME_FOUND_QUEST_SAVE_DATA"));
  EXPECT_EQ(server.Count("quest/retirePart"), 0);
  driver.Tap(text("HOME_MODAL_BUTTON_NOT_REPLAY"));
  driver.WaitFor(text("HOME_WARNING_DELETE_QUEST_SAVE_DATA"));
  driver.Tap(text("HOME_MODAL_BUTTON_DELETE"));
  WaitForHome();
  ASSERT_EQ(server.Count("quest/retirePart"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::QuestRetirePart>().part_id, kPartId);
  // The check runs on the server's own data: the part is really cleared there, beyond the request
  // having been sent.
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(call.Get<devserver::PlaySaves>().part.id, 0) << "the server forgot the part";
  });
}

TEST_F(HomeStartTest, FirstVisitShowsTheHomeLessonAndReportsIt) {
  ReachTitle();
  OnServer([](devserver::Call& call) {
    using Row = devserver::Tutorials::Row;
    auto& tutorials = call.Get<devserver::Tutorials>().list;
    // Marks the home lesson as not yet taken; the report at the end moves it to step 1.
    devserver::RowFor(tutorials, &Row::type, ToInt(TutorialType::Home)).step = 0;
  });
  Relaunch();  // The login tells the client its tutorials.
  TapTitle();
  const auto message = ByText(LocalizeManager::Get("TUTORIAL_MESSAGE_23_14_0"));
  driver.WaitFor(message);
  driver.Seconds(0.5f);
  Shot("home_tutorial_message");
  // The message closes on a tap at a fixed point, and the lesson's pages open only after it.
  driver.TapAt({960, 540});
  driver.WaitUntilGone(message);
  driver.WaitFor("Modal_Tutorial");
  driver.Seconds(0.5f);
  Shot("home_tutorial_pages");
  // Starts on page 1, so two taps to the right reach the third and last page.
  for (int page = 1; page < 3; ++page) {
    driver.Tap("Modal_Tutorial/Right");
    driver.Seconds(0.6f);
  }
  // The last page asks the player to tap him: the lessons are over and he stands at home.
  EXPECT_TRUE(Character()->IsActiveCharacter());
  EXPECT_FALSE(TAVRO::SceneHome::HomeSystem::Instance()->StartEventOption().IsNotCharaSituation);
  // Reaching the last page is not enough; the report goes out when the window is closed.
  EXPECT_EQ(server.Count("system/stepTutorial"), 0) << "not before the lesson is closed";
  driver.Tap("Modal_Tutorial/Close");
  WaitForHome();
  WaitForNetwork();
  const auto body = server.LastBody<TAVRO::Network::Api::SystemStepTutorial>();
  EXPECT_EQ(body.tutorial_type, ToInt(TutorialType::Home));
  EXPECT_EQ(body.tutorial_step, 1);
}

// The app the player came back from may still be closing when the home starts; the home must not
// take that for the login bonus opening its app, at the lock screen or after it.
TEST_F(HomeStartTest, AHomeStartWhileTheLastAppStillClosesFinishesAndGivesTheInputBack) {
  using TAVRO::SceneHome::SceneHome;
  using TAVRO::SceneHome::App::AppSceneManager;
  TapTitle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneHomeNew); }, "the home");
  // Raised by hand once the home scene is loaded, to stand for an app that is still closing during
  // the whole start.
  AppSceneManager::SetIsLoading(true);
  // Both must hold: the start has run to its end, and touches are accepted again. A start that
  // waited for the flag to drop would never get here.
  driver.WaitUntil([] { return SceneHome::EnableIconCheck() && EventSystemInstance::Enabled(); },
                   "the home's start to finish with the input on");
  EXPECT_TRUE(AppSceneManager::IsLoading()) << "the closing app was held all along";
  // The login bonus scene was not opened because of the raised flag.
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneLogin));
  // Raised by hand, so lowered by hand, or it would stay set after the test.
  AppSceneManager::SetIsLoading(false);
}

}  // namespace

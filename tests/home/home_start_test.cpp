#include <gmock/gmock.h>

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "devserver/player/play_saves.h"
#include "home/chara/home_character.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "home/system/home_system.h"
#include "net/api/quest.h"
#include "tests/support/game_test.h"
#include "title/scene/scene_title.h"
#include "touch/message_box/touch_message_box_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Common::Loading::LoadingManager;
using TAVRO::Home::HomeCharacter;
using TAVRO::Home::HomeSystem;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::HomeIcon;
using TAVRO::SceneTitle::SceneTitle;
using ::testing::Contains;
using ::testing::ElementsAre;

/// The badge sources that every entry asks for, and the two more of an entry from the title.
const std::vector<std::string> kBadgeCalls = {"character/getPhone",     "character/getChat",
                                              "info/getMissionTabList", "info/getMissionList",
                                              "character/getCardStory", "flickreel/getList"};
const std::vector<std::string> kTitleOnlyBadgeCalls = {"event/getRevivalList", "info/getJobList"};

class HomeStartTest : public GameTest {
 protected:
  /// Until the title takes the tap; the player's account exists by then.
  void ReachTitle(SampleAccount account = SampleAccount::Veteran()) {
    Launch(account);
    driver.WaitUntil([] { return SceneTitle::Current() && !LoadingManager::IsViewSimple(); },
                     "the title");
    driver.WaitFor("GameStart");
    ForgiveSoundSetUp();
  }

  void TapTitle(SampleAccount account = SampleAccount::Veteran()) {
    ReachTitle(account);
    driver.Tap("GameStart");
  }

  /// Until the home is shown and the character has begun his greeting.
  void ReachHome(SampleAccount account = SampleAccount::Veteran()) {
    TapTitle(account);
    WaitForHome();
  }

  void WaitForHome() {
    driver.WaitUntil(
        [] {
          const auto system = HomeSystem::Instance();
          return system && system->Character()->IsSpeaking();
        },
        "the home character to speak");
    ForgiveSoundSetUp();
  }

  static Ref<HomeCharacter> Character() { return HomeSystem::Instance()->Character(); }

  int CountOf(const std::vector<std::string>& names) {
    int count = 0;
    for (const auto& name : names) count += server.Count(name);
    return count;
  }

  // The sound settings reach a cue source that the sound manager's copy lacks; that is the sound
  // manager's to mend.
  void ForgiveSoundSetUp() {
    for (const std::string& error : TakeErrors()) {
      if (error.find("empty engine.CueSource") == std::string::npos) ADD_FAILURE() << error;
    }
  }
};

TEST_F(HomeStartTest, TitleTapLeadsThroughTheLockScreenToAGreetingHome) {
  TapTitle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneHomeNew); }, "the home");
  driver.WaitUntil([] { return !LoadingManager::IsViewSimple(); }, "the loading to end");
  EXPECT_TRUE(driver.IsVisible("LockScreen/LockTime")) << "the lock screen rests before it unlocks";
  Shot("home_lock_screen");
  WaitForHome();
  EXPECT_FALSE(driver.IsVisible("LockScreen/LockTime"));
  EXPECT_EQ(Character()->LastReaction(), "login");
  driver.Seconds(2);
  Shot("home_login");

  for (const char* name : {"info/getHomeData", "gacha/getList", "widget/getList"})
    EXPECT_GE(server.Count(name), 1) << name;
  WaitForNetwork();
  EXPECT_EQ(CountOf(kBadgeCalls), 6);
  EXPECT_EQ(CountOf(kTitleOnlyBadgeCalls), 2);
  EXPECT_EQ(server.Count("info/getLoginBonusList"), 1);

  std::vector<std::string> dock;
  for (const auto& icon : HomeSystem::Instance()->AppMenu()->Icons()) {
    if (icon->transform()->parent()->gameObject()->name == "DockApps")
      dock.push_back(std::string(EnumName(icon->AppType())));
  }
  EXPECT_THAT(dock, ElementsAre("Quest", "Gacha", "Card")) << "a fresh layout's dock";
}

TEST_F(HomeStartTest, AtMostFiveBadgeRequestsAreInFlight) {
  for (const auto& name : kBadgeCalls) server.Fail(name, Fault::Stall(), TestServer::kAlways);
  for (const auto& name : kTitleOnlyBadgeCalls)
    server.Fail(name, Fault::Stall(), TestServer::kAlways);
  TapTitle();
  driver.WaitUntil([&] { return CountOf(kBadgeCalls) + CountOf(kTitleOnlyBadgeCalls) == 5; },
                   "five badge requests");
  driver.Seconds(3);
  EXPECT_EQ(CountOf(kBadgeCalls) + CountOf(kTitleOnlyBadgeCalls), 5) << "no sixth while five wait";
  EXPECT_EQ(server.Count("flickreel/getList"), 1) << "the newest push is served first";
  server.Recover();
  WaitForHome();
  WaitForNetwork();
  EXPECT_EQ(CountOf(kBadgeCalls) + CountOf(kTitleOnlyBadgeCalls), 8);
}

TEST_F(HomeStartTest, CharacterAnswersATapIgnoresTapsWhileSpeakingAndSpeaksUpWhenLeftAlone) {
  ReachHome();
  driver.WaitUntil([] { return !Character()->IsSpeaking(); }, "the greeting to end");
  driver.Tap("CharaTouch");
  EXPECT_EQ(Character()->LastReaction(), "tap_chara");
  const std::string first =
      Find<TAVRO::SceneTouch::UI::TouchMessageBoxUI>("MessageBox")->DrawMessages().front();
  driver.Tap("CharaTouch");
  EXPECT_EQ(Find<TAVRO::SceneTouch::UI::TouchMessageBoxUI>("MessageBox")->DrawMessages().front(),
            first)
      << "a tap while he speaks starts nothing";
  driver.WaitUntil([] { return !Character()->IsSpeaking(); }, "the line to end");
  driver.Seconds(HomeCharacter::kIdleSeconds - 1);
  EXPECT_EQ(Character()->LastReaction(), "tap_chara");
  driver.Seconds(2);
  EXPECT_EQ(Character()->LastReaction(), "placed");
  Shot("home_placed");
}

TEST_F(HomeStartTest, AnAppThatIsNotBuiltSaysSoAndLeavesTheHomeUsable) {
  ReachHome();
  driver.WaitUntil([] { return !Character()->IsSpeaking(); }, "the greeting to end");
  driver.Tap("Icon_Vestaire");
  const std::string toast =
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")), "Wardrobe");
  driver.WaitFor(ByText(toast));
  driver.Seconds(0.4f);
  Shot("home_app_not_built");
  EXPECT_EQ(SceneManager::CurrentSceneId(), SceneId::SceneHomeNew);
  driver.Tap("CharaTouch");
  EXPECT_EQ(Character()->LastReaction(), "tap_chara");
}

TEST_F(HomeStartTest, InterruptedPartIsOfferedAgainUntilItIsDeleted) {
  constexpr int kPartId = 1010101;
  ReachTitle();
  OnServer([](devserver::Call& call) {
    auto& part = call.Get<devserver::PlaySaves>().part;
    part.id = kPartId;
    part.battle_status = ToInt(devserver::PlaySaves::PartSave::BattleStatus::IN_PROGRESS);
  });
  driver.Tap("GameStart");
  const auto text = [](const char* key) { return ByText(LocalizeManager::Get(key)); };
  driver.WaitFor(text("HOME_FOUND_QUEST_SAVE_DATA"));
  Shot("home_resume_offer");
  driver.Tap(text("HOME_MODAL_BUTTON_NOT_REPLAY"));
  driver.WaitFor(text("HOME_WARNING_DELETE_QUEST_SAVE_DATA"));
  driver.Tap(text("HOME_MODAL_BUTTON_NOT_DELETE"));
  driver.WaitFor(text("HOME_FOUND_QUEST_SAVE_DATA"));
  EXPECT_EQ(server.Count("quest/retirePart"), 0);
  driver.Tap(text("HOME_MODAL_BUTTON_NOT_REPLAY"));
  driver.WaitFor(text("HOME_WARNING_DELETE_QUEST_SAVE_DATA"));
  driver.Tap(text("HOME_MODAL_BUTTON_DELETE"));
  WaitForHome();
  ASSERT_EQ(server.Count("quest/retirePart"), 1);
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::QuestRetirePart>().part_id, kPartId);
  OnServer([](devserver::Call& call) {
    EXPECT_EQ(call.Get<devserver::PlaySaves>().part.id, 0) << "the server forgot the part";
  });
}

}  // namespace

#include <gmock/gmock.h>

#include "dance_battle/entry.h"
#include "engine/base/files.h"
#include "net/api/notice.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/api_manager.h"
#include "quest/entry.h"
#include "scenario/manager.h"
#include "tests/quest/quest_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::SceneQuest::ApiManager;
using TAVRO::SceneQuest::Option;
using TAVRO::SceneQuest::SceneOption;
using ::testing::ElementsAreArray;

constexpr int kStoryBattle = 1104;  // An opening story, a battle, a closing story.
constexpr int kOpeningStory = 11041;

/// A story-then-battle part from its start to its end. The battle preparation's start and the
/// battle itself are played here as they would play them.
class StoryBattleTest : public QuestMapTest {
 protected:
  void SetUp() override {
    // A battle scene that does nothing: the test ends the battle as the battle would.
    const Path assets = dataDir() / "assets";
    WriteFile(assets / "Scenes/SceneBattle.xml",
              R"(<Scene><Panel name="BattleStandIn"><Canvas/></Panel></Scene>)");
    Resources::AddFolder(assets);
  }
  void Run(Step step) { RunOnHost(std::move(step)); }
  void BeginTheOpeningStory() { QuestMapTest::BeginTheOpeningStory(kStoryBattle, kOpeningStory); }
  /// As the preparation's start button does: the part, its start, its battle and its story.
  void StartTheBattle() {
    BeginTheOpeningStory();
    ReadStoryBackToMap();
  }
  /// Kills the game, starts it again and accepts the part's resume from the home.
  void RelaunchAndResume() {
    Relaunch();
    TapTitle();
    driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_FOUND_QUEST_SAVE_DATA")));
    driver.Seconds(0.5f);
    driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));
  }
  /// As the battle's result does, then back to the map.
  void EndTheBattle(bool won) {
    driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBattle); }, "the battle");
    auto end = New<Api::QuestEndBattle>();
    end->post_data.part_id = kStoryBattle;
    end->post_data.result_type = won ? 1 : 2;
    end->post_data.star = won ? 3 : 0;
    Send(end);
    TAVRO::SceneBattle::CurrentOption().IsWin = won;
    Run(TAVRO::Quest::QuestSystem::EndPart_Battle());
    SceneManager::LoadAsync(SceneId::SceneQuest);
  }
  std::vector<std::string> QuestCalls() {
    std::vector<std::string> calls;
    for (const auto& request : server.received("quest/")) calls.push_back(request.name);
    return calls;
  }
};

TEST_F(StoryBattleTest, AWonBattleGoesOnToItsClosingStoryWhoseEndClearsThePart) {
  OpenMapAlone();
  server.ForgetReceived();
  StartTheBattle();
  EndTheBattle(true);
  ReadStoryBackToMap();
  WaitForState(QuestState::MAIN);
  EXPECT_THAT(QuestCalls(),
              ElementsAreArray({"quest/startPart", "quest/startBattle", "quest/getChapter",
                                "quest/endBattle", "quest/getChapter", "quest/endPart",
                                "quest/getChapter"}));
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kStoryBattle);
}

// The home's data were fetched before this battle began: a battle save they hold is an older
// one's, whose battle cut is not this battle's.
TEST_F(StoryBattleTest, ABattleStartedHereIsDancedWhateverAnOlderBattleSaveSays) {
  OpenMapAlone();
  const auto home = TAVRO::Network::ResponseCache::Get<Api::InfoGetHomeData>();
  ASSERT_TRUE(home);
  home->battle_save = MakeShared<TAVRO::Network::Response::BattleSave>();
  home->battle_save->battle_cut = 1;
  TAVRO::SceneBattle::CurrentOption().IsBattleCut = false;
  StartTheBattle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBattle); }, "the battle");
  EXPECT_FALSE(TAVRO::SceneBattle::CurrentOption().IsBattleCut);
}

TEST_F(StoryBattleTest, ALostBattleShowsTheMapWithoutTheClosingStoryOrTheEnd) {
  OpenMapAlone();
  server.ForgetReceived();
  StartTheBattle();
  EndTheBattle(false);
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(server.Count("quest/endPart"), 0);
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneAdv)) << "no closing story";
  EXPECT_FALSE(Option().isNowAdvBattle);
  // The part can be tried again: its panel fetches the stage for the preparation.
  TapPanel(kStoryBattle);
  driver.WaitUntil([&] { return server.Count("quest/getBattleInfo") == 1; }, "the stage");
}

TEST_F(StoryBattleTest, TheSurpriseSalesABattleLeftForTheMapAreOfferedThereOnce) {
  constexpr int kSurpriseSale = 616;
  OpenMapAlone();
  StartTheBattle();
  EndTheBattle(false);
  // As the battle's end hands them over.
  SceneOption::GuerillaSales sales;
  sales.Add(MakeShared<TAVRO::Network::Response::GuerillaSale::List>({kSurpriseSale}));
  Option().SetGuerillaSales(sales);
  driver.WaitFor("Modal_Sale/Card/Buttons/Close");
  EXPECT_TRUE(Option().guerillaSales.empty()) << "an offer is made once";
  driver.Seconds(0.5f);
  driver.Tap("Modal_Sale/Card/Buttons/Close");
  driver.WaitFor(ByText("Once closed, this offer will not come back. Close it?"));
  driver.Tap(ByText("Close"));
  WaitForState(QuestState::MAIN);
}

TEST_F(StoryBattleTest, ABattleLeftByKillingTheGameResumesFromTheHomeAndEndsThePart) {
  OpenMapAlone();
  StartTheBattle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBattle); }, "the battle");
  RelaunchAndResume();
  server.ForgetReceived();
  // No part was started in this run: the battle and its closing story go on all the same.
  EndTheBattle(true);
  ReadStoryBackToMap();
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(server.Count("quest/startPart"), 0);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kStoryBattle);
}

TEST_F(StoryBattleTest, AGameKilledDuringTheOpeningStoryResumesThereThenGoesOnToTheBattle) {
  OpenMapAlone();
  BeginTheOpeningStory();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the opening story");
  driver.Seconds(1);
  server.ForgetReceived();
  RelaunchAndResume();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneAdv); }, "the story again");
  EXPECT_EQ(server.Count("quest/startPart"), 0) << "the part was started before the kill";
  // The opening story is the one that leads to the battle.
  ReadStoryBackToMap();
  EndTheBattle(true);
  ReadStoryBackToMap();
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kStoryBattle);
}

TEST_F(StoryBattleTest, TheFirstClearOfTheChaptersLastPartOpensItsSecretMapAndTheNextChapter) {
  constexpr int kChapterOneBoss = 1107;  // A battle without stories, the last before the next.
  // The sample veteran has cleared the chapter up to this part; the map opens from the home.
  OpenMap();
  // As the preparation and the battle's result do for a part without stories.
  Option().SavePlayBattleInfo(kChapterOneBoss, false);
  Run(ApiManager::QuestStartPart(kChapterOneBoss, 0, 0, true, false, false));
  Run(ApiManager::QuestStartBattle(kChapterOneBoss, 1, {}, false, 100, {}, 0, 0, true, false));
  Option().toLoadScene = SceneOption::ToLoadScene::Battle;
  auto end = New<Api::QuestEndBattle>();
  end->post_data.part_id = kChapterOneBoss;
  end->post_data.result_type = 1;
  end->post_data.star = 3;
  Send(end);
  server.ForgetReceived();
  Run(TAVRO::Quest::QuestSystem::EndPart_Battle());
  SceneManager::LoadAsync(SceneId::SceneQuest);

  driver.WaitFor(ByText(fmt::format(
      fmt::runtime(TAVRO::Localize::LocalizeManager::Get("QUEST_SECRET_MAP_OPEN_TOAST_TEXT")), 1)));
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kChapterOneBoss);
  driver.WaitUntil(
      [&] {
        return std::ranges::any_of(server.received("info/setToast"), [](const auto& request) {
          return FromJson<TAVRO::Network::Api::InfoSetToast::PostData>(request.json)->toast_type ==
                 ToInt(TAVRO::Network::ToastType::Chapter);
        });
      },
      "the new chapter's notice");
  EXPECT_TRUE(
      driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get("QUEST_MAP_CHANGE_NORMAL"))))
      << "the button to the secret map";
  Shot("quest_chapter_one_cleared");
}

}  // namespace

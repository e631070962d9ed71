#include <gmock/gmock.h>

#include "dance_battle/entry.h"
#include "engine/base/files.h"
#include "net/api/quest.h"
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
  void Run(Step step) {
    const Coroutine running = SceneManager::StartCoroutineByInstance(std::move(step));
    driver.WaitUntil([&] { return !running.IsRunning(); }, "the step");
  }
  /// As the preparation's start button does: the part, its start, its battle and its story.
  void StartTheBattle() {
    Option().SavePlayBattleInfo(kStoryBattle, false);
    Run(ApiManager::QuestStartPart(kStoryBattle, 0, 0, true, false, false));
    Run(ApiManager::QuestStartBattle(kStoryBattle, 1, {}, false, 100, {}, 0, 0, true, false));
    Option().toLoadScene = SceneOption::ToLoadScene::Adv_Battle;
    Option().isNowAdvBattle = true;
    ASSERT_TRUE(TAVRO::Adv::Manager::PlayFromQuest(kOpeningStory, SceneId::SceneQuest));
    ReadStoryBackToMap();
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
    Run(TAVRO::Quest::QuestSystem::EndPartBattle());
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

TEST_F(StoryBattleTest, ABattleLeftByKillingTheGameResumesFromTheHomeAndEndsThePart) {
  OpenMapAlone();
  StartTheBattle();
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneBattle); }, "the battle");
  Relaunch();
  TapTitle();
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_FOUND_QUEST_SAVE_DATA")));
  driver.Seconds(0.5f);
  driver.Tap(ByText(TAVRO::Localize::LocalizeManager::Get("HOME_MODAL_BUTTON_REPLAY")));
  server.ForgetReceived();
  // No part was started in this run: the battle and its closing story go on all the same.
  EndTheBattle(true);
  ReadStoryBackToMap();
  WaitForState(QuestState::MAIN);
  EXPECT_EQ(server.Count("quest/startPart"), 0);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kStoryBattle);
}

}  // namespace

// The veteran's evening on the quest map, by taps from the home against the local server: a story
// part read again, a story part with its dance battle between its two stories, the chapter's boss
// played as a rhythm song, and a team changed in the preparation that is still there after a
// restart.
#include <gmock/gmock.h>

#include "battle_prep/entry.h"
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "devserver/player/teams.h"
#include "engine/base/random.h"
#include "net/api/quest.h"
#include "quest/map/coma/base_coma.h"
#include "quest/map/coma_data_manager.h"
#include "quest/scene/scene_quest.h"
#include "tests/dance_battle/battle_result_taps.h"
#include "tests/journeys/veteran_journey.h"

namespace VeteranJourney {
namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::SceneQuest::UI::BattlePrepareModalSetting;

// Chapter one of the sample's main story, which the veteran has read to its sixth part: the fifth
// is a story alone, the fourth a battle between an opening and a closing story, and the seventh,
// the chapter's boss, a battle without a story, played as a rhythm song.
constexpr int kStoryPart = 1105, kStoryBattlePart = 1104, kBossPart = 1107;
constexpr int kQuestApItem = 5;
// The battles' AP (sample/world/master/master_battle_stage.tsv).
constexpr int kStoryBattleAp = 5, kBossAp = 8;
constexpr int kWon = 1;
constexpr uint32_t kLot = 7;

class VeteranQuestJourneyTest : public VeteranJourneyTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneAdv", "SceneBattle", "SceneRhythmGame", "SceneQuest"});
    VeteranJourneyTest::TearDown();
  }

  /// The dance battle, and its result closed.
  void DanceTheBattle() {
    DanceToTheEnd();
    Shot("journey_veteran_dance_battle_end");
    BattleResultTaps::Confirm(driver);
    taps_.emplace_back("the result");
  }

  /// The first team's slots as the preparation shows them, after a turn to it from the
  /// recommended one.
  std::vector<int> ShownFirstTeam() {
    Go("NextTeam");
    driver.Seconds(0.5f);
    std::vector<int> slots;
    for (const auto& slot :
         BattlePrepareModalSetting::Dialog()->GetNowTeamData()->team->chara_id_list)
      slots.push_back(slot->id);
    return slots;
  }
  std::pair<std::string, std::vector<int>> ServerFirstTeam() {
    std::pair<std::string, std::vector<int>> team;
    OnServer([&](devserver::Call& call) {
      const auto& first = call.Get<devserver::Teams>().list.front();
      team.first = first->name;
      for (const auto& slot : first->chara_id_list) team.second.push_back(slot->id);
    });
    return team;
  }
};

TEST_F(VeteranQuestJourneyTest, AStoryPartIsReadAgainFromItsPanelAndReported) {
  ComeHome();
  const Progress before = ServerProgress(kStoryPart);
  const int apBefore = ServerCount(kQuestApItem);
  OpenMap();
  server.ForgetReceived();
  TapPanel(kStoryPart);
  ReadStory("the fifth part's story");
  driver.WaitUntil(&OnTheMap, "the map after the story");
  EXPECT_EQ(server.LastBody<Api::QuestStartPart>().part_id, kStoryPart);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kStoryPart);
  EXPECT_EQ(server.Count("quest/startBattle"), 0) << "a story alone has no battle";
  EXPECT_EQ(ServerProgress(kStoryPart).playCount, before.playCount + 1);
  EXPECT_EQ(ServerCount(kQuestApItem), apBefore) << "a story costs no AP";
  GoHome();
}

TEST_F(VeteranQuestJourneyTest, AStoryBattlePartPlaysItsOpeningStoryItsDanceAndItsClosingStory) {
  ComeHome();
  const int apBefore = ServerCount(kQuestApItem);
  OpenMap();
  server.ForgetReceived();
  // The dance and whether it brings a meeting are drawn by lot: the same lot each run.
  engine::Random::Seed(kLot);
  StartFromThePreparation(kStoryBattlePart);
  ReadStory("the opening story");
  DanceTheBattle();
  GoOnAfterTheDance();
  PlayUntil(&OnTheMap, "the map after the part");
  const auto ended = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(ended.part_id, kStoryBattlePart);
  EXPECT_EQ(ended.result_type, kWon) << "the veteran's team outdances the first rehearsal";
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kStoryBattlePart);
  EXPECT_EQ(server.Count("scenario/start"), 2) << "both stories";
  EXPECT_EQ(server.Count("suggestion/start"), meetings_) << "a meeting only when one came";
  EXPECT_EQ(ServerCount(kQuestApItem), apBefore - kStoryBattleAp);
  EXPECT_EQ(ServerProgress(kStoryBattlePart).isClear, 1);
  GoHome();
}

TEST_F(VeteranQuestJourneyTest, TheChaptersBossIsPlayedAsARhythmSongAndClearsIt) {
  ComeHome();
  ASSERT_EQ(ServerProgress(kBossPart).isClear, 0);
  const int apBefore = ServerCount(kQuestApItem);
  OpenMap();
  server.ForgetReceived();
  StartFromThePreparation(kBossPart);
  driver.WaitUntil([] { return SceneManager::IsLoaded(SceneId::SceneRhythmGame); },
                   "the rhythm game");
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneAdv)) << "no story before it";
  PlayTheSong();
  EXPECT_FALSE(driver.IsVisible("Launcher/LauncherButton"))
      << "the quick-launch button is off the lanes";
  Shot("journey_veteran_rhythm_end");
  driver.WaitFor("OK");
  driver.Seconds(1);
  Shot("journey_veteran_rhythm_result");
  Go("OK");
  PlayUntil(&OnTheMap, "the map after the song");
  // The map comes back as it opens from the home: it offers the bar once a chapter is chosen or a
  // part prepared.
  EXPECT_FALSE(driver.IsVisible("Launcher/LauncherButton")) << "back on the map";
  const auto ended = server.LastBody<Api::QuestEndBattle>();
  EXPECT_EQ(ended.part_id, kBossPart);
  EXPECT_EQ(ended.result_type, kWon);
  EXPECT_GT(ended.score, 0);
  EXPECT_EQ(server.LastBody<Api::QuestEndPart>().part_id, kBossPart);
  EXPECT_EQ(ServerCount(kQuestApItem), apBefore - kBossAp);
  const Progress after = ServerProgress(kBossPart);
  EXPECT_EQ(after.isClear, 1);
  EXPECT_GE(after.star, 1);
  GoHome();
}

TEST_F(VeteranQuestJourneyTest, ATeamRenamedAndReorderedInThePreparationIsStillSoAfterARestart) {
  using TAVRO::SceneQuest::UI::TeamEdit::TeamEditControlUI;
  constexpr const char* kName = "Stagehands";
  ComeHome();
  OpenMap();
  OpenPreparation(kStoryBattlePart);
  const std::vector<int> before = ShownFirstTeam();
  ASSERT_EQ(before.size(), 3u);
  Go("EditTeam");
  driver.WaitFor("TeamEditModal/Header/Back");
  driver.Seconds(0.5f);

  Go("Team/Rename");
  driver.WaitFor("NameEditModal/Field");
  Go("NameEditModal/Field");
  for (int letter = 0; letter < 12; ++letter) driver.PressKey(Key::Backspace);
  driver.Type(kName);
  Go("NameEditModal/Ok");
  driver.WaitUntilGone("NameEditModal");
  driver.WaitUntil([this] { return driver.IsTappable("Team/Chara_1"); }, "the editor");
  // The third dancer to the front: the two trade places.
  Go("Team/Chara_1");
  Go(fmt::format("Card{}", before[2]), "the third dancer's card");
  Shot("journey_veteran_team_edit");
  Go("TeamEditModal/Header/Back");
  driver.WaitUntil([] { return !TeamEditControlUI::Instance()->IsOpen(); }, "the editor closed");
  WaitForNetwork();
  const std::vector<int> reordered = {before[2], before[1], before[0]};
  EXPECT_EQ(server.Count("quest/setTeam"), 1);
  EXPECT_EQ(ServerFirstTeam(), std::pair(std::string(kName), reordered));

  Relaunch();
  ComeHome();
  OpenMap();
  OpenPreparation(kStoryBattlePart);
  EXPECT_EQ(ShownFirstTeam(), reordered);
  EXPECT_TRUE(driver.IsVisible(ByText(kName)));
  Shot("journey_veteran_team_after_restart");
}

}  // namespace
}  // namespace VeteranJourney

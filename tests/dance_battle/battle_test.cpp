/*
 * Carries a test from login into a battle and back to the quest map. SetUp logs in and stands in a
 * quest scene, Launch writes the team, stage and battle options into shared state before
 * requesting the battle scene, and the wait helpers then poll that state through the driver. The
 * dice and options are global, so Launch resets the result fields for each battle and TearDown
 * restores the dice.
 */
#include "tests/dance_battle/battle_test.h"

#include "core/scene/scene_manager.h"
#include "dance_battle/result/result_system.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/battle_timer.h"
#include "dance_battle/system/battle_types.h"
#include "data/quests/scene_option.h"
#include "data/service/server_setting_manager.h"
#include "data/teams/team_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text_locale.h"
#include "quest/api_manager.h"
#include "tests/dance_battle/battle_result_taps.h"

using OrbisUtil::Scene::SceneManager;
using TAVRO::SceneBattle::BattleDice;
using TAVRO::SceneBattle::BattleSystem;

void BattleTest::SetUp() {
  if (shapeOnServer) {
    LogIn(Account());
    OnServer(shapeOnServer);
    Relaunch();
  }
  ListGameScenes();
  StandInScene("SceneQuest", "QuestMap");
  LogIn(Account());
  PrepareApps();
  // A battle runs its 20 seconds of clock, and the clock stands still while skills are shown.
  driver.timeLimit = 90;
}

void BattleTest::TearDown() {
  LeaveApps({"SceneTouch", "SceneBattle", "SceneQuest"});
  BattleDice::Reset();
  GameTest::TearDown();
}

void BattleTest::DrawAlways(int value) {
  // The integer range leaves out its maximum while the float range includes it: a value of 99
  // drawn from 0 to 3 gives 2 as an integer and 3 as a float. A value of 0 gives the minimum
  // wherever that is not negative.
  BattleDice::Current() = {
      [value](int min, int max) { return std::clamp(value, min, max - 1); },
      [value](float min, float max) { return std::clamp(static_cast<float>(value), min, max); }};
}

void BattleTest::Launch(int stageId, bool isBattleCut) {
  using TAVRO::Network::TutorialType;
  TAVRO::Tutorial::TutorialManager::SetTutorialStep(TutorialType::Prologue, prologue, false);
  auto& option = TAVRO::SceneBattle::CurrentOption();
  using TAVRO::Data::TeamDataManager;
  // The preparation makes its recommended team of the cards held as it opens.
  if (teamNo == TeamDataManager::RecommendedTeamNo) TeamDataManager::GetRecommended(0);
  TeamDataManager::battle().useTeamNo = teamNo;
  if (startsOnServer) StartOnServer(stageId);
  option.stageId = stageId;
  TAVRO::SceneQuest::Option().nowPlayPartID = stageId;
  option.IsBattleCut = isBattleCut;
  option.IsWin = false;
  option.MissionCount = 0;
  BattleSystem::SetErrorEnd(false);
  using TAVRO::Network::ServerSettingType;
  // Tests for presence, not size, so a chance of 0 is still written to all three rates. A rate
  // without a row is skipped.
  if (meetingChance)
    for (const auto type :
         {ServerSettingType::SuggestionRateStar1, ServerSettingType::SuggestionRateStar2,
          ServerSettingType::SuggestionRateStar3})
      if (const auto row = TAVRO::Data::ServerSettingManager::Get(type))
        row->value = *meetingChance;
  // The load is only requested here; follow with WaitForBattle before touching the battle.
  SceneManager::LoadAsync(SceneId::SceneBattle, false, true);
}

void BattleTest::StartOnServer(int stageId) {
  using TAVRO::Data::TeamDataManager;
  using TAVRO::SceneQuest::ApiManager;
  Run(ApiManager::QuestStartPart(stageId, 0, 0, true, false, false));
  ApiManager::Teams teams;
  const auto& recommended = TeamDataManager::saveRecommendedTeam();
  // Only the recommended team travels with the request; for other team numbers the list stays
  // empty and the number alone names the team.
  if (teamNo == TeamDataManager::RecommendedTeamNo && recommended && recommended->team)
    teams.push_back(recommended->team);
  Run(ApiManager::QuestStartBattle(stageId, teamNo, {}, false, 0, std::move(teams), 0, 0, false,
                                   false));
  // A fatal assertion leaves this function only, so Launch still goes on to load the scene.
  ASSERT_FALSE(BattleSystem::IsErrorEnd()) << "the battle's start";
}

void BattleTest::ConfirmResult() {
  // The raised limit stays in force for the driver's later waits.
  driver.timeLimit = 120;
  BattleResultTaps::Confirm(driver);
}

void BattleTest::WaitForMap() {
  driver.timeLimit = 120;
  driver.WaitUntil([] { return Scenes::Find("SceneQuest") && !SceneManager::IsLoading(); },
                   "the quest map");
  WaitForNetwork();
}

void BattleTest::WaitForBattle() {
  driver.WaitUntil([] { return BattleSystem::IsInBattle(); }, "the battle to begin");
}

// Gives -1 when there is no battle or no timer yet, checking existence before asking for the
// instance.
float BattleTest::Remaining() {
  return BattleSystem::IsExistInstance() && BattleSystem::Instance()->battleTimer
             ? BattleSystem::Instance()->battleTimer->GetTime()
             : -1;
}

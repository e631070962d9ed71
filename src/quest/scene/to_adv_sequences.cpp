#include "quest/scene/to_adv_sequences.h"

#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "dance_battle/entry.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/teams/team_data_manager.h"
#include "net/api/home.h"
#include "net/master/battle_stage_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"
#include "platform/analytics/event_manager.h"
#include "quest/api_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/map_info.h"
#include "quest/ui/next_open_require_modal_setting.h"
#include "scenario/manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::Sequence {
namespace {

using Common::Loading::LoadingManager;
using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Data::TeamData;
using Data::TeamDataManager;
using OrbisUtil::Scene::SceneManager;
using PartBootStatus = Network::Response::PartSave::PartBootStatus;
using BattleStatus = Network::Response::PartSave::BattleStatus;

/// The scenario of the story before the battle (first entry) or after it (second); 0 for none.
int ScenarioFor(int partID, PartBootStatus status) {
  const auto entries = MasterQuestDataManager::GetPartScenario(partID);
  const int index = status == PartBootStatus::SCENARIO_2 ? 1 : 0;
  return entries.size() > index ? entries[index]->id : 0;
}

/// Team 0 or -1 is the stage's recommended team.
Shared<TeamData> TeamOf(int teamNo) {
  if (teamNo == TeamDataManager::RecommendedTeamNo || teamNo == -1)
    return TeamDataManager::saveRecommendedTeam();
  for (const auto& team : TeamDataManager::teamList()) {
    if (team && team->team && team->team->no == teamNo) return team;
  }
  return nullptr;
}

void SaveLastPlayMap(const std::string& partCode) {
  UI::MapInfo::SaveLastPlayMapInfo(
      Quest::PartCode::QuestCode(partCode), Quest::PartCode::Chapter(partCode),
      static_cast<MasterQuest::MapType>(Quest::PartCode::ModeType(partCode)));
}

}  // namespace

Step QuestToAdvSequence::Enter() {
  isFailedToAdv = false;
  SceneOption& option = Option();
  const int partId = option.nowPlayPartID;
  const auto part = QuestSystem::GetPartMasterData(partId);
  if (!part || part->scenario.empty()) {
    const std::string text = fmt::format(
        "{}{}",
        part ? "Not Found partData.scenario PartID:" : "Not Found partData PartID:", partId);
    SceneManager::StartCoroutineByInstance(
        UI::NextOpenRequireModalSetting::CreateNextOpenRequireModal(text, false, 0, 0));
    isFailedToAdv = true;
    co_return;
  }
  EventSystemInstance::SetEnabled(false);
  co_await LoadingManager::SetScreenCaptureLoading(false);
  SceneManager::StartCoroutineByInstance(
      ApiManager::QuestStartPart(partId, 0, 0, true, false, false));
  const PartBootStatus status = option.partBootStatus;
  const bool known = status == PartBootStatus::SCENARIO_1 || status == PartBootStatus::NONE ||
                     status == PartBootStatus::SCENARIO_2;
  const int scenarioId = known ? ScenarioFor(partId, status) : 0;
  Util::Ad::Event::Manager::StartQuest(partId);
  isFailedToAdv = scenarioId == 0 || !Adv::Manager::PlayFromQuest(scenarioId, SceneId::SceneQuest);
}

Step QuestToAdvSequence::Update() {
  if (!isFailedToAdv) co_return;
  Coma::ComaDataManager::SetIsPushScenarioStartButton(false);
  Option().InitPlayScenaroInfo();
  // No story came to take the screen: without this the screen capture and its tap blocker would
  // stay over the map for good.
  LoadingManager::SetSimpleLoading(false);
  mainScene->NextSequence(QuestState::MAIN);
}

Step QuestToAdvBattleSecuence::Enter() {
  isFailedToAdvBattle = false;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto save = Data::PartSaveDataManager::Get();
  if (!save) {
    isFailedToAdvBattle = true;
    co_return;
  }
  partID = save->id;
  partCode = MasterQuestDataManager::GetPartCode(partID);
  const PartBootStatus status = Option().partBootStatus;
  if (status == PartBootStatus::SCENARIO_1 || status == PartBootStatus::SCENARIO_2) {
    co_await BootScenario();
  } else if (status == PartBootStatus::BATTLE) {
    co_await BootBattle();
  } else {
    isFailedToAdvBattle = true;
  }
}

Step QuestToAdvBattleSecuence::BootBattle() {
  masterBattle = Data::BattleStageDataManager::Get(partID);
  // Only a part resumed from an earlier run needs the home data's battle save: one started in
  // this run came here past a home data reply older than its battle, which holds no battle save or
  // an earlier part's, so asking for it there would never start the battle. Its team and glow
  // sticks are in the record and the team store already.
  const bool isResumed = ApiManager::LastQuestStartStatus() == Network::Status::None;
  const auto home = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>();
  const auto battleSave = home ? home->battle_save : nullptr;
  if (!masterBattle || (isResumed && !battleSave)) {
    isFailedToAdvBattle = true;
    co_return;
  }
  SceneOption& option = Option();
  option.toLoadScene = SceneOption::ToLoadScene::Adv_Battle;
  SavePlayBattleInfo();
  QuestClearDataManager::CacheNotOpenPartIDs(partID);
  SaveLastPlayMap(partCode);
  SetSceneBattleInfo();
  NoticeWidManager::SetEnableNoticeToast(false);
  SceneBattle::LoadBattleScene();
  co_await While([] { return SceneManager::IsLoading(); });
  LoadingManager::SetSimpleLoading(false);
}

void QuestToAdvBattleSecuence::SavePlayBattleInfo() {
  SceneOption& option = Option();
  const bool isResumed = ApiManager::LastQuestStartStatus() == Network::Status::None;
  Shared<TeamData> team = option.savedTeamData;
  if (!team && isResumed) {
    const auto save = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>()->battle_save;
    team = TeamOf(save->team_no);
    if (team) {
      // The save may list more items than a team has places: the extra ones are dropped.
      team->setCyalumes = {};
      for (int i = 0; i < save->used_item.size() && i < TeamData::kSlotCount; ++i)
        team->setCyalumes[i] = std::max(save->used_item[i]->id, 0);
    }
  } else if (!team) {
    team = TeamOf(option.useTeamNo);
  }
  if (team && team->team) {
    auto& battle = TeamDataManager::battle();
    battle.useTeamNo = team->team->no;
    const auto& sins = masterBattle->sins_list->list;
    // A stage without sins has no first entry: reading one would end this step with its overlay
    // and tap blocker up for good, so it gets no main sin (0).
    battle.mainSin = sins.empty() ? 0 : sins[0]->sin;
    battle.subSin.clear();
    for (int i = 1; i < sins.size(); ++i) battle.subSin.push_back(sins[i]->sin);
    team->ParamCalculation();
  }
  option.nowPlayPartID = partID;
  if (const auto mode = QuestClearDataManager::GetModeClearInfo(partCode)) {
    option.oldGetStar = mode->allGetStar;
    if (const auto part = mode->part.Find([&](auto& row) { return row->id == partID; })) {
      option.isClearNowPlayPart = part->is_clear == 1;
      option.isClearNowPlayChapter = QuestClearDataManager::GetIsClearMode(
          Quest::PartCode::QuestCode(partCode), Quest::PartCode::Chapter(partCode), 1);
      option.oldStar = part->star;
    }
  } else {
    option.oldGetStar = 0;
    option.isClearNowPlayPart = false;
    option.isClearNowPlayChapter = false;
    option.oldStar = 0;
  }
  option.useTeamNo = TeamDataManager::battle().useTeamNo;
}

void QuestToAdvBattleSecuence::SetSceneBattleInfo() {
  SceneBattle::Option& battle = SceneBattle::CurrentOption();
  battle.isBoss = masterBattle->is_boss == 1;
  battle.valueLv1 = masterBattle->value_lv1;
  battle.valueLv2 = masterBattle->value_lv2;
  battle.valueLv3 = masterBattle->value_lv3;
  battle.stageId = masterBattle->id;
  battle.mode_type = Quest::PartCode::ModeType(partCode);
  battle.WinSceneId = SceneId::SceneQuest;
  battle.LoseSceneId = SceneId::SceneQuest;
}

Step QuestToAdvBattleSecuence::BootScenario() {
  SceneOption& option = Option();
  option.toLoadScene = SceneOption::ToLoadScene::Adv_Battle;
  option.nowPlayPartID = partID;
  if (option.isNowResumeByBattleClear) {
    const auto part = QuestClearDataManager::GetPartClearInfo(partID, partCode);
    option.isClearNowPlayPart = part && part->is_clear == 1;
    option.isClearNowPlayChapter =
        part && QuestClearDataManager::GetIsClearMode(Quest::PartCode::QuestCode(partCode),
                                                      Quest::PartCode::Chapter(partCode), 1);
  }
  SaveLastPlayMap(partCode);
  const int scenarioId = ScenarioFor(partID, option.partBootStatus);
  if (scenarioId == 0) {
    isFailedToAdvBattle = true;
    co_return;
  }
  option.isNowAdvBattle = false;
  if (!Adv::Manager::PlayFromQuest(scenarioId, SceneId::SceneQuest)) {
    isFailedToAdvBattle = true;
    co_return;
  }
  co_await While([] { return SceneManager::IsLoading(); });
  LoadingManager::SetSimpleLoading(false);
}

Step QuestToAdvBattleSecuence::Update() {
  if (!isFailedToAdvBattle) co_return;
  Option().InitPlayAdvBattleInfo();
  // The boot's overlay and tap blocker would otherwise stay over the map that comes next.
  LoadingManager::SetSimpleLoading(false);
  mainScene->NextSequence(QuestState::BEGIN);
}

}  // namespace TAVRO::SceneQuest::Sequence

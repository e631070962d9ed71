/*
 * Takes up a part that was left unfinished, working from its save. Boot first has DeriveBootStatus
 * turn the save's story, battle and meeting statuses into one step, then starts that step: a
 * story, a battle, or just the end of the part. The derived part is kept in one global Resume that
 * the later steps read, so the derivation must come before them. The start functions write to the
 * shared options as they go and return false when they cannot start; Boot then has
 * FailedStartPartSave clear the resume state.
 */
#include "quest/scene/quest_part_save_system.h"

#include <algorithm>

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
#include "quest/entry.h"
#include "quest/ui/map_info.h"
#include "scenario/manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest {
namespace {

using Common::Loading::LoadingManager;
using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Data::TeamDataManager;
using Network::Response::PartSave;
using PartBootStatus = PartSave::PartBootStatus;
using ScenarioStatus = PartSave::ScenarioAndTouchStatus;
using BattleStatus = PartSave::BattleStatus;

constexpr int kMeetingUnderWay = 1;

/// The part being resumed.
struct Resume {
  int partID = 0;
  std::string partCode;
  Shared<Network::Response::MasterBattleStage::List> masterBattle;
};
Resume& Current() { return Global<Resume>(); }

bool IsBegunOrGoing(int status) {
  return status == ToInt(ScenarioStatus::BEGIN) || status == ToInt(ScenarioStatus::IN_PROGRESS);
}
bool IsBattleGoing(int status) {
  return status == ToInt(BattleStatus::BEGIN) || status == ToInt(BattleStatus::IN_PROGRESS);
}

// Null when the home data is not in the cache or carries no battle save; the callers then keep the
// settings they have.
Shared<Network::Response::BattleSave> HeldBattleSave() {
  const auto home = Network::ResponseCache::Get<Network::Api::InfoGetHomeData>();
  return home ? home->battle_save : nullptr;
}

void SaveLastPlayMap(const std::string& partCode) {
  UI::MapInfo::SaveLastPlayMapInfo(Quest::PartCode::QuestCode(partCode),
                                   Quest::PartCode::Chapter(partCode),
                                   static_cast<MapType>(Quest::PartCode::ModeType(partCode)));
}

}  // namespace

// Boot calls this after a failed start as well as when there is nothing to resume, since a start
// may already have set the part, the scene to load or resumeMeeting by the time it gives up.
void QuestPartSaveSystem::FailedStartPartSave() {
  SceneOption& option = Option();
  option.partBootStatus = PartBootStatus::NONE;
  option.isNowAdvBattle = false;
  option.isNowResumeByBattleClear = false;
  option.toLoadScene = SceneOption::ToLoadScene::NONE;
  option.nowPlayPartID = -1;
  SceneBattle::CurrentOption().resumeMeeting = false;
}

bool QuestPartSaveSystem::DeriveBootStatus() {
  const auto save = Data::PartSaveDataManager::Get();
  if (!save || save->id == 0) return false;
  Resume& resume = Current();
  resume.partID = save->id;
  resume.partCode = MasterQuestDataManager::GetPartCode(save->id);
  SceneOption& option = Option();
  // The number of stories tells the kind of part: none is taken as a battle alone, one as a story
  // to read, two as a story, a battle and a closing story.
  const auto& entries = save->scenario;
  if (entries.empty()) {
    option.partBootStatus = PartBootStatus::NONE;
    if (save->battle_status == ToInt(BattleStatus::IN_PROGRESS))
      option.partBootStatus = PartBootStatus::BATTLE;
    else if (save->suggestion_status == kMeetingUnderWay)
      option.partBootStatus = PartBootStatus::TOUCH;
  } else if (entries.size() == 1) {
    if (IsBegunOrGoing(entries[0]->status)) option.partBootStatus = PartBootStatus::SCENARIO_1;
  } else if (entries.size() == 2) {
    const bool won = save->battle_status == ToInt(BattleStatus::END_WIN);
    if (IsBegunOrGoing(entries[0]->status)) {
      option.partBootStatus = PartBootStatus::SCENARIO_1;
      option.isNowAdvBattle = true;
    } else if (entries[0]->status == ToInt(ScenarioStatus::END) &&
               IsBattleGoing(save->battle_status)) {
      option.partBootStatus = PartBootStatus::BATTLE;
      option.isNowAdvBattle = true;
    } else {
      // Here the first story is not under way, and no battle is going after its end. With stories
      // at END and BEGIN and the battle at END_WIN, a suggestion_status of 1 gives TOUCH and any
      // other gives SCENARIO_2. isNowAdvBattle goes on only for TOUCH, which still has the battle
      // scene to load.
      option.isNowResumeByBattleClear = true;
      if (save->suggestion_status == kMeetingUnderWay && won) {
        option.partBootStatus = PartBootStatus::TOUCH;
        option.isNowAdvBattle = true;
      } else if (save->suggestion_status != kMeetingUnderWay && won &&
                 IsBegunOrGoing(entries[1]->status)) {
        option.partBootStatus = PartBootStatus::SCENARIO_2;
        option.isNowAdvBattle = false;
      }
    }
  }
  resume.masterBattle = Data::BattleStageDataManager::Get(resume.partID);
  return true;
}

bool QuestPartSaveSystem::Boot() {
  bool started = false;
  if (DeriveBootStatus()) {
    switch (Option().partBootStatus) {
      case PartBootStatus::SCENARIO_1:
      case PartBootStatus::SCENARIO_2:
        started = BootScenario();
        break;
      case PartBootStatus::BATTLE:
        started = BootBattle();
        break;
      case PartBootStatus::TOUCH:
        started = BootTouch();
        break;
      default:
        // No story, battle or meeting to take up leads here; a part with nothing but its end to
        // report still counts as started.
        started = IsOnlyTheEndLeft() && BootPartEnd();
        break;
    }
  }
  if (!started) FailedStartPartSave();
  return started;
}

bool QuestPartSaveSystem::BootScenario() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const Resume& resume = Current();
  const auto entries = MasterQuestDataManager::GetPartScenario(resume.partID);
  SceneOption& option = Option();
  using ToLoadScene = SceneOption::ToLoadScene;
  option.toLoadScene = !resume.masterBattle ? ToLoadScene::Adv
                       : entries.empty()    ? ToLoadScene::Battle
                                            : ToLoadScene::Adv_Battle;
  option.nowPlayPartID = resume.partID;
  // Read before the part ends, so these hold the clear state from before this play. No progress
  // row counts as not cleared.
  const auto row = QuestClearDataManager::GetPartClearInfo(resume.partID, resume.partCode);
  option.isClearNowPlayPart = row && row->is_clear == 1;
  option.isClearNowPlayChapter =
      row && QuestClearDataManager::GetIsClearMode(Quest::PartCode::QuestCode(resume.partCode),
                                                   Quest::PartCode::Chapter(resume.partCode), 1);
  if (option.isNowAdvBattle) QuestClearDataManager::CacheNotOpenPartIDs(resume.partID);
  SaveLastPlayMap(resume.partCode);
  const int index = option.partBootStatus == PartBootStatus::SCENARIO_2 ? 1 : 0;
  // The closing story is index 1, so a part with one story in the master data stops here on
  // SCENARIO_2. The boot info is still untouched then, and Boot clears the resume options set
  // above.
  if (entries.size() <= index) return false;
  option.InitBootInfo();
  NoticeWidManager::SetEnableNoticeToast(false);
  return Adv::Manager::PlayFromQuest(entries[index]->id, SceneId::SceneQuest);
}

void QuestPartSaveSystem::SetupTeam() {
  const auto save = HeldBattleSave();
  const Resume& resume = Current();
  if (!save || !resume.masterBattle) return;
  auto& battle = TeamDataManager::battle();
  battle.useTeamNo = save->team_no;
  const auto& sins = resume.masterBattle->sins_list->list;
  // A stage without sins has no first entry: reading one would end the home's start with the
  // player left on its cover for good, so it gets no main sin (0).
  battle.mainSin = sins.empty() ? 0 : sins[0]->sin;
  // Cleared first, or the sins of an earlier battle would stay in the list. Sins 3, 5 and 2 give a
  // main sin of 3 and sub sins of 5 and 2.
  battle.subSin.clear();
  for (int i = 1; i < sins.size(); ++i) battle.subSin.push_back(sins[i]->sin);
  Shared<Data::TeamData> team;
  // The recommended team's number and -1 both lead to the recommended team. A number that matches
  // no team leaves team null, and the items and the calculation below are skipped.
  if (save->team_no != TeamDataManager::RecommendedTeamNo && save->team_no != -1) {
    for (const auto& entry : TeamDataManager::teamList()) {
      if (entry && entry->team && entry->team->no == save->team_no) {
        team = entry;
        break;
      }
    }
  } else {
    team = TeamDataManager::saveRecommendedTeam();
  }
  if (team) {
    // A team has three places: a save with more items would write past them.
    team->setCyalumes = {};
    // A negative ID is stored as 0: saved IDs 7 and -1 fill the first two places with 7 and 0, and
    // the third stays as cleared above.
    for (int i = 0; i < save->used_item.size() && i < Data::TeamData::kSlotCount; ++i)
      team->setCyalumes[i] = std::max(save->used_item[i]->id, 0);
  }
  // Only an unset type (0) is filled from the part's mode; one already chosen stays, and so does
  // isBossAverage.
  if (battle.battleType == 0) {
    const auto mode = MasterQuestDataManager::GetMode(resume.partID);
    battle.battleType = mode ? mode->battle_type : 0;
    if (TeamDataManager::isNewLogic()) battle.isBossAverage = resume.masterBattle->is_boss == 1;
  }
  // Last, so that the team is calculated with its items and the battle's type and sins in place.
  if (team) team->ParamCalculation();
}

// Serves both a battle about to be resumed and one already won. The stars and clear marks are read
// before the part is ended, so they are the old ones.
void QuestPartSaveSystem::RecordPlayedBattle() {
  const Resume& resume = Current();
  SceneOption& option = Option();
  const bool hasStories = !MasterQuestDataManager::GetPartScenario(resume.partID).empty();
  option.toLoadScene =
      hasStories ? SceneOption::ToLoadScene::Adv_Battle : SceneOption::ToLoadScene::Battle;
  option.nowPlayPartID = resume.partID;
  if (const auto mode = QuestClearDataManager::GetModeClearInfo(resume.partCode)) {
    option.oldGetStar = mode->allGetStar;
    if (const auto part = mode->part.Find([&](auto& row) { return row->id == resume.partID; })) {
      option.isClearNowPlayPart = part->is_clear == 1;
      option.isClearNowPlayChapter =
          QuestClearDataManager::GetIsClearMode(Quest::PartCode::QuestCode(resume.partCode),
                                                Quest::PartCode::Chapter(resume.partCode), 1);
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

bool QuestPartSaveSystem::BootBattle() {
  SetupTeam();
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const Resume& resume = Current();
  if (!resume.masterBattle) return false;
  RecordPlayedBattle();
  // BootTouch comes through here too, with the status TOUCH, and skips this.
  if (Option().partBootStatus == PartBootStatus::BATTLE)
    QuestClearDataManager::CacheNotOpenPartIDs(resume.partID);
  SaveLastPlayMap(resume.partCode);
  SceneBattle::Option& battle = SceneBattle::CurrentOption();
  battle.isBoss = resume.masterBattle->is_boss == 1;
  battle.valueLv1 = resume.masterBattle->value_lv1;
  battle.valueLv2 = resume.masterBattle->value_lv2;
  battle.valueLv3 = resume.masterBattle->value_lv3;
  battle.stageId = resume.masterBattle->id;
  battle.mode_type = Quest::PartCode::ModeType(resume.partCode);
  if (const auto save = HeldBattleSave()) battle.IsBattleCut = save->battle_cut != 0;
  battle.WinSceneId = battle.LoseSceneId = SceneId::SceneQuest;
  NoticeWidManager::SetEnableNoticeToast(false);
  Option().InitBootInfo();
  return SceneBattle::LoadBattleScene();
}

// A battle won and reported whose part never ended (the end's reply lost to a kill, or the game
// killed before it was sent) has no step left that the derivation could boot: without this the
// part stays open for good, its AP spent and its battle paid, and the map offers it again for more.
bool QuestPartSaveSystem::IsOnlyTheEndLeft() {
  const auto save = Data::PartSaveDataManager::Get();
  if (!save || !Current().masterBattle) return false;
  // An empty list passes, so a battle without stories qualifies; a null entry does not.
  const bool storiesRead = std::ranges::all_of(save->scenario, [](const auto& entry) {
    return entry && entry->status == ToInt(ScenarioStatus::END);
  });
  return save->battle_status == ToInt(BattleStatus::END_WIN) &&
         save->suggestion_status != kMeetingUnderWay && storiesRead;
}

// Ends the part as its battle's return to the map would, and shows the map with its result.
bool QuestPartSaveSystem::BootPartEnd() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const Resume& resume = Current();
  RecordPlayedBattle();
  QuestClearDataManager::CacheNotOpenPartIDs(resume.partID);
  SaveLastPlayMap(resume.partCode);
  // No battle runs on this path, so the win known from the save is set by hand.
  SceneBattle::CurrentOption().IsWin = true;
  NoticeWidManager::SetEnableNoticeToast(false);
  Option().InitBootInfo();
  // The end runs on as a coroutine of the scene manager: Boot reports a start at once, without
  // waiting for the end to finish.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(EndPartAndShowMap());
  return true;
}

Step QuestPartSaveSystem::EndPartAndShowMap() {
  // RecordPlayedBattle has just set toLoadScene from whether the part has stories, and that
  // chooses how the part ends.
  if (Option().toLoadScene == SceneOption::ToLoadScene::Battle) {
    co_await Quest::QuestSystem::EndPart_Battle();
  } else {
    co_await Quest::QuestSystem::EndPart_Scenario();
  }
  // Loaded only once the end call is over, so the map is not built while it is still under way.
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

bool QuestPartSaveSystem::BootTouch() {
  // Set before BootBattle, which loads the battle scene; if that fails, Boot clears it again.
  SceneBattle::CurrentOption().resumeMeeting = true;
  NoticeWidManager::SetEnableNoticeToast(false);
  return BootBattle();
}

}  // namespace TAVRO::SceneQuest

/*
 * Answers the rest of the game's questions about the quest map and closes or restarts its parts.
 * The start of a part records what is played in the shared SceneOption; EndPart_Scenario and
 * EndPart_Battle later read toLoadScene from that record to decide which of them reports the end.
 * A story-only part ends in the first, a battle-only part in the second, and a story-then-battle
 * part passes through both. Reports to the server are queued through ApiManager and not waited
 * for.
 */
#include "quest/entry.h"

#include "core/app/app_scene_manager.h"
#include "core/scene/scene_manager.h"
#include "data/events/event_data_manager.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "home/entry.h"
#include "net/master/master_quest_data_manager.h"
#include "platform/analytics/event_manager.h"
#include "quest/api_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/scene/quest_part_save_system.h"
#include "scenario/manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Quest {
namespace {

using Common::Loading::LoadingManager;
using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using SceneQuest::Option;
using SceneQuest::SceneOption;
using ToLoadScene = SceneOption::ToLoadScene;
using Network::Response::PartSave;

/// Reports a chapter cleared when the part was one of the last of its map in the main story.
void ChapterClearEventTracking(int partID) {
  // The part's code carries its quest, chapter and mode, so all three are read from it; parts
  // outside the main quest send no event.
  const std::string code = MasterQuestDataManager::GetPartCode(partID);
  if (PartCode::QuestCode(code) != kMainQuestCode) return;
  const int chapter = PartCode::Chapter(code);
  const int mode = PartCode::ModeType(code);
  if (!MasterQuestDataManager::IsLastPartID(std::string(kMainQuestCode), chapter, mode, partID))
    return;
  const int chapterId = QuestClearDataManager::GetChapterID(std::string(kMainQuestCode), chapter);
  // An id of 0 stands for no known chapter, and nothing is reported for it.
  if (chapterId != 0) {
    Util::Ad::Event::Manager::ChapterClear(static_cast<Network::MapType>(mode), chapter, chapterId);
  }
}

// EndPart_Battle asks this to treat a battle inside these two prologue steps as part of a story.
bool IsPrologueAtTouchOrCardStory() {
  using Tutorial::TutorialManager;
  using Tutorial::TutorialStep;
  return TutorialManager::IsTutorial(Network::TutorialType::Prologue, TutorialStep::Touch) ||
         TutorialManager::IsTutorial(Network::TutorialType::Prologue, TutorialStep::CardStory);
}

}  // namespace

std::string QuestSystem::NowQuestCode() { return SceneQuest::Coma::ComaDataManager::QuestCode(); }
int QuestSystem::NowChapterNum() { return SceneQuest::Coma::ComaDataManager::ChapterNum(); }
int QuestSystem::NowMapType() {
  // The instance is checked first, so a caller gets 0 when there is no map to ask.
  return SceneQuest::Coma::ComaDataManager::IsExistInstance()
             ? ToInt(SceneQuest::Coma::ComaDataManager::MapTypeInfo())
             : 0;
}
int QuestSystem::GetNowGetResultNum() { return SceneQuest::QuestSystem::GetNowGetResultNum(); }

bool QuestSystem::IsQuestStartFailed() {
  const Network::Status status = SceneQuest::ApiManager::LastQuestStartStatus();
  // None counts as not failed: ApiManager holds it from a start until its reply is handled, so a
  // start still under way does not read as refused.
  return status != Network::Status::None && status != Network::Status::Success;
}

Step QuestSystem::EndPart_Scenario(int tutorialType, int tutorialStep) {
  SceneOption& option = Option();
  const int partID = option.nowPlayPartID;
  if (option.toLoadScene == ToLoadScene::Adv) {
    // Cleared here at once: the map is built before the server's reply is read.
    QuestClearDataManager::UpdatePartInfo_Local(partID, false, true, false, -1);
    SceneQuest::ApiManager::QuestEndPart(partID, tutorialType, tutorialStep);
    Util::Ad::Event::Manager::CompleteQuest(partID);
    // The flag on the record keeps a part already marked as cleared from reporting its chapter
    // again.
    if (!option.isClearNowPlayPart) ChapterClearEventTracking(partID);
  } else if (option.toLoadScene == ToLoadScene::Adv_Battle) {
    option.isNowResumeByBattleClear = false;
    const auto save = Data::PartSaveDataManager::Get();
    // The end is sent only when the save says the battle was won, so a story that closes anything
    // else leaves the part open. The tutorial arguments are not passed on in this case; zeros go
    // instead.
    if (save && save->battle_status == ToInt(PartSave::BattleStatus::END_WIN))
      SceneQuest::ApiManager::QuestEndPart(partID, 0, 0);
  }
  co_return;
}

Step QuestSystem::EndPart_Battle() {
  SceneOption& option = Option();
  // With the record switched to Adv, neither branch below matches and this battle sends nothing.
  // The part is then ended by EndPart_Scenario, through its story-only branch.
  if (IsPrologueAtTouchOrCardStory()) option.toLoadScene = ToLoadScene::Adv;
  if (option.toLoadScene == ToLoadScene::Battle) {
    SceneQuest::ApiManager::QuestEndPart(option.nowPlayPartID, 0, 0);
    if (!option.isClearNowPlayPart) ChapterClearEventTracking(option.nowPlayPartID);
  } else if (option.toLoadScene == ToLoadScene::Adv_Battle) {
    // No end is queued here, since EndPart_Scenario sends it after the closing story; only the
    // chapter event goes out now.
    if (!option.isClearNowPlayPart) ChapterClearEventTracking(option.nowPlayPartID);
  }
  co_return;
}

Step QuestSystem::LoadSceneQuest() {
  co_await Home::CallGetHomeDataApi();
  SceneHome::App::AppSceneManager::LoadAppScene(SceneId::SceneQuest, nullptr,
                                                SceneHome::App::LoadOption::RemoveAppScene);
}

Step QuestSystem::LoadSceneQuestFromPromo(std::string eventCode) {
  const auto event = Data::EventDataManager::GetByEventCode(eventCode);
  // An unknown event leaves the record and the screen as they were.
  if (!event) co_return;
  auto& boot = Option().eventTopModalBootInfo;
  // The record must be filled before the load below starts, because it is the only thing that
  // carries the event to the quest scene.
  boot.isOpenEventTopModal = true;
  boot.eventID = event->EventId();
  boot.fromPromo = true;
  co_await LoadingManager::SetScreenCaptureLoading(false);
  OrbisUtil::Scene::SceneManager::LoadAsync(SceneId::SceneQuest, false, false);
}

StepOf<bool> QuestPartSaveSystem::Boot() { co_return SceneQuest::QuestPartSaveSystem::Boot(); }

}  // namespace TAVRO::Quest

namespace TAVRO::SceneQuest {

StepOf<bool> StartPart_Tutorial23_18() {
  using Common::Loading::LoadingManager;
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const int partID = Data::MasterQuestDataManager::GetPartID_Tutorial23_18();
  SceneOption& option = Option();
  option.SavePlayScenaroInfo(partID, Data::MasterQuestDataManager::GetPartCode(partID));
  option.toLoadScene = SceneOption::ToLoadScene::Adv;
  // The record is saved before this wait and must be undone on failure, or a later EndPart call
  // would act on a part that never played.
  co_await ApiManager::QuestStartPart(partID, 0, 0, true, false, false);
  const auto entries = Data::MasterQuestDataManager::GetPartScenario(partID);
  if (!entries.empty()) {
    SceneHome::App::AppSceneManager::ResetStackScenes();
    // Only the first story entry of the part is played. On success the loading display set above
    // is left up; it is taken down here only when the story cannot start.
    if (Adv::Manager::PlayFromQuest(entries[0]->id, SceneId::SceneQuest)) co_return true;
  }
  // Without its story the part cannot go on: the home starts as usual.
  option.InitPlayScenaroInfo();
  option.Init_ToLoadScene();
  LoadingManager::SetSimpleLoading(false);
  co_return false;
}

}  // namespace TAVRO::SceneQuest

/*
 * Takes the quest scene from its start either to the map or back into a part that is under way. In
 * each state Enter does the work that may wait and Update names the next state. The states share
 * SceneOption: isNowAdvBattle, which QuestBeginSequence may lower, decides whether a map is built
 * at all, and partBootStatus records where a resumed part goes on. QuestCreateMapSequence::Update
 * picks the branch, and a won battle or a finished scenario passes through the result update
 * before the lines extend.
 */
#include "quest/scene/boot_sequences.h"

#include "core/fade/fade.h"
#include "core/fade/fade_manager.h"
#include "core/time/game_timer.h"
#include "dance_battle/entry.h"
#include "data/play_saves/part_save_data_manager.h"
#include "data/quests/scene_option.h"
#include "data/tutorial/tutorial_manager.h"
#include "quest/api_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/map_info.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest::Sequence {
namespace {

using Network::Response::PartSave;
using PartBootStatus = PartSave::PartBootStatus;
using ScenarioStatus = PartSave::ScenarioAndTouchStatus;
using BattleStatus = PartSave::BattleStatus;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using TutorialType = Network::TutorialType;

bool Is(int status, ScenarioStatus expected) { return status == ToInt(expected); }
bool IsBegunOrGoing(int status) {
  return Is(status, ScenarioStatus::BEGIN) || Is(status, ScenarioStatus::IN_PROGRESS);
}
bool IsBattleBegunOrGoing(int status) {
  return status == ToInt(BattleStatus::BEGIN) || status == ToInt(BattleStatus::IN_PROGRESS);
}

}  // namespace

Step QuestBootSequence::Enter() {
  // Fades out in no time; on the way to the map, QuestCreateMapSequence::Enter fades back in once
  // the map is ready.
  FadeManager::FadeOut(0);
  co_await ApiManager::QuestGetChapter(true, Network::QueueType::Async);
}

Step QuestBootSequence::Update() {
  mainScene->NextSequence(QuestState::BEGIN);
  co_return;
}

Shared<PartSave> QuestBeginSequence::SetPartSaveStatus(Shared<PartSave> save) {
  if (save->scenario.empty()) {
    Option().partBootStatus = PartBootStatus::NONE;
    return nullptr;
  }
  // Once the second scenario stands at BEGIN, the first is taken as over. Statuses of IN_PROGRESS
  // and BEGIN become END and BEGIN, and with a battle at BEGIN, SetAdvBattleBootStatus then
  // resumes at BATTLE. The save is changed in place, and the caller stores it.
  if (save->scenario.size() == 2 && IsBegunOrGoing(save->scenario[0]->status) &&
      Is(save->scenario[1]->status, ScenarioStatus::BEGIN)) {
    save->scenario[0]->status = ToInt(ScenarioStatus::END);
  }
  return save;
}

Step QuestBeginSequence::Enter() {
  SceneOption& option = Option();
  if (option.isNowAdvBattle) {
    // A part resumed from the home was started in an earlier run, so no start status is known
    // here: only a start that failed ends the part. Ending it on an unknown status too would bring
    // a resumed part back from its opening story to the map, and its battle would never come.
    const Network::Status status = ApiManager::LastQuestStartStatus();
    if (status != Network::Status::Success && status != Network::Status::None) {
      option.isNowAdvBattle = false;
    } else if (const auto save = Data::PartSaveDataManager::Get()) {
      if (const auto normalised = SetPartSaveStatus(save)) {
        Data::PartSaveDataManager::Set(*normalised);
        // A lost battle leaves nothing to resume, so the map is built instead.
        if (normalised->battle_status == ToInt(BattleStatus::END_LOSE))
          option.isNowAdvBattle = false;
      }
    }
  }
  if (option.isNowAdvBattle) co_return;
  QuestSystem::Initialize();
  QuestSystem::QuestBeginSequenceEnter();
  // QuestCreateMapSequence::Enter sets this flag, so the time is stamped only while no map build
  // has set it yet.
  if (!UI::MapInfo::IsFirstLoadedSceneQuest()) option.partPlayStartTime = App::GameTimer::Now();
}

Step QuestBeginSequence::Update() {
  mainScene->NextSequence(QuestState::CREATE_MAP);
  co_return;
}

void QuestCreateMapSequence::SetAdvBattleBootStatus() {
  const auto save = Data::PartSaveDataManager::Get();
  SceneOption& option = Option();
  if (!save || save->id == 0 || save->scenario.empty()) {
    option.partBootStatus = PartBootStatus::NONE;
    return;
  }
  // With a scenario count other than two, or statuses that match neither case below,
  // partBootStatus keeps the value it had. A won battle whose second scenario is at BEGIN or
  // IN_PROGRESS goes on at SCENARIO_2.
  if (save->scenario.size() != 2) return;
  if (IsBattleBegunOrGoing(save->battle_status) &&
      Is(save->scenario[0]->status, ScenarioStatus::END)) {
    option.partBootStatus = PartBootStatus::BATTLE;
  } else if (save->battle_status == ToInt(BattleStatus::END_WIN) &&
             IsBegunOrGoing(save->scenario[1]->status)) {
    option.partBootStatus = PartBootStatus::SCENARIO_2;
  }
}

Step QuestCreateMapSequence::Enter() {
  SceneOption& option = Option();
  if (option.isNowAdvBattle) {
    SetAdvBattleBootStatus();
    UI::MapInfo::SetIsFirstLoadedSceneQuest(true);
    co_return;
  }
  if (!isLoaded) {
    // Set before the wait, so that entering this state again does not initialise the map data a
    // second time.
    isLoaded = true;
    co_await Coma::ComaDataManager::Initialize();
  }
  UI::QuestUI::InitializeHantPointInfo();
  UI::QuestUI::InitSaleControl();
  UI::QuestUI::InitCampaignControl();
  co_await UI::QuestUI::LoadQuestMapObjTexture(Coma::ComaDataManager::QuestCode(),
                                               Coma::ComaDataManager::ChapterNum(),
                                               Coma::ComaDataManager::MapTypeInfo());
  const bool opensDialog =
      option.isOpenBattlePrepareModal || option.eventTopModalBootInfo.isOpenEventTopModal;
  // In these cases the lines are drawn now, before the screen fades in. Otherwise
  // QuestExtendLineToComaSequence draws them later, passing true for the same call.
  if (option.IsFromQuest() || opensDialog || IsQuestTutorialPending()) {
    UI::QuestUI::SetMapInfo();
    co_await Coma::ComaDataManager::LatestExtendLineToNextComa(false);
  }
  Coma::ComaDataManager::SetAllBattleResultStarInfo();
  QuestSystem::SetScreenScroll();
  UI::QuestUI::SetActiveMapChangeButton();
  UI::QuestUI::SetMapInfo();
  UI::QuestUI::SetMapChangeButtonText();
  // A dialog opens over the map straight away, so this path does not wait for the splash screen.
  if (opensDialog) {
    ::UI::Fade::In(0);
    FadeManager::FadeIn(0);
    UI::MapInfo::SetIsFirstLoadedSceneQuest(true);
    co_return;
  }
  // Raised before the wait, since it signals that the map is ready while the splash screen is
  // still up.
  option.isPrepare = true;
  co_await Until([] { return Option().isCloseSplashScreen; });
  ::UI::Fade::In(0);
  FadeManager::FadeIn(0);
  UI::MapInfo::SetIsFirstLoadedSceneQuest(true);
}

Step QuestCreateMapSequence::Update() {
  const SceneOption& option = Option();
  QuestState next = QuestState::EXTEND_LINE;
  // The order matters: a part under way outranks both dialogs, and the dialogs outrank the result
  // update. A lost battle matches no case and goes straight to EXTEND_LINE.
  if (option.isNowAdvBattle) {
    next = QuestState::TO_ADV_BATTLE;
  } else if (option.isOpenBattlePrepareModal) {
    next = QuestState::OPEN_BATTLE_PREPARE;
  } else if (option.eventTopModalBootInfo.isOpenEventTopModal) {
    next = QuestState::OPEN_EVENT_TOP;
  } else if ((option.IsFromAllBattle() && SceneBattle::CurrentOption().IsWin) ||
             option.IsFromScenario()) {
    next = QuestState::BATTLE_RESULT_UPDATE;
  }
  mainScene->NextSequence(next);
  co_return;
}

Step QuestCreateMapSequence::Exit() {
  // Lowered for the next map build, whose wait for the splash screen would otherwise end at once.
  Option().isCloseSplashScreen = false;
  co_return;
}

Step QuestBattleResultUpdateSequence::Enter() {
  co_await Coma::ComaDataManager::UpdateBattleResult();
}

Step QuestBattleResultUpdateSequence::Update() {
  mainScene->NextSequence(QuestState::EXTEND_LINE);
  co_return;
}

}  // namespace TAVRO::SceneQuest::Sequence

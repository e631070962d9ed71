#include "quest/scene/scene_quest.h"

#include "battle_prep/entry.h"
#include "core/notice/notice_wid_manager.h"
#include "data/quests/scene_option.h"
#include "quest/map/chapter_select_modal_ui_setting.h"
#include "quest/map/chapter_sequences.h"
#include "quest/map/coma/coma_icon_image_loader.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/extend_line_sequence.h"
#include "quest/map/quest_system.h"
#include "quest/scene/boot_sequences.h"
#include "quest/scene/main_sequence.h"
#include "quest/scene/open_modal_sequences.h"
#include "quest/scene/to_adv_sequences.h"
#include "quest/ui/map_info.h"
#include "quest/ui/next_open_require_modal_setting.h"

namespace TAVRO::SceneQuest {

COMPONENT(SceneQuest)

void SceneQuest::Awake() {
  SceneBase::Awake();
  using namespace Sequence;
  Register<QuestBootSequence>(QuestState::BOOT);
  Register<QuestBeginSequence>(QuestState::BEGIN);
  Register<QuestCreateMapSequence>(QuestState::CREATE_MAP);
  Register<QuestBattleResultUpdateSequence>(QuestState::BATTLE_RESULT_UPDATE);
  Register<QuestExtendLineToComaSequence>(QuestState::EXTEND_LINE);
  Register<QuestChapterChangeSequence>(QuestState::CHAPTER_CHANGE);
  Register<QuestMapChangeSequence>(QuestState::MAP_CHANGE);
  Register<QuestMainSequence>(QuestState::MAIN);
  Register<QuestOpenBattlePrepareSequence>(QuestState::OPEN_BATTLE_PREPARE);
  Register<QuestOpenEventTopSequence>(QuestState::OPEN_EVENT_TOP);
  Register<QuestChapterSelectSequence>(QuestState::CHAPTER_SELECT);
  Register<QuestToAdvSequence>(QuestState::TO_ADV);
  Register<QuestToAdvBattleSecuence>(QuestState::TO_ADV_BATTLE);
}

void SceneQuest::Start() {
  StartCoroutine(SequenceProcess());
  NextSequence(QuestState::BOOT);
}

void SceneQuest::NextSequence(QuestState state) {
  isSequenceChange = true;
  StartCoroutine(ChangeSequence(state));
}

Step SceneQuest::ChangeSequence(QuestState state) {
  if (const Ref<IBaseSceneQuestSequence> leaving = std::exchange(currentSeq, nullptr))
    co_await leaving->Exit();
  const Ref<IBaseSceneQuestSequence> entering = questSeqs.at(state);
  co_await entering->Enter();
  currentSeq = entering;
  currentState = state;
  isSequenceChange = false;
}

Step SceneQuest::SequenceProcess() {
  while (true) {
    // Taken before the wait: a change may begin while Update runs.
    const Ref<IBaseSceneQuestSequence> current = currentSeq;
    if (!isSequenceChange && current) co_await current->Update();
    // Update runs at most once a frame, also when it ends at once.
    co_await NextFrame();
  }
}

void SceneQuest::OnDestroy() {
  SceneBase::OnDestroy();
  NoticeWidManager::SetEnableNoticeToast(false);
  SceneOption& option = Option();
  option.InitUseQuestAppParam();
  option.InitInfo();
  option.InitBootInfo();
  option.InitFromEventTopInfo();
  UI::MapInfo::SaveLastPlayMapInfo();
  option.InitNotOpenPartIDs();
  // One of a kind each, these move to the objects that survive scene loads, whether placed in this
  // scene (the controller, the map builder, the chapter list's owner) or made on first use (the
  // rest): taken down here, or they would outlive the scene.
  Coma::ComaDataManager::DestroySingleton();
  Coma::ComaIconImageLoader::DestroySingleton();
  UI::NextOpenRequireModalSetting::DestroySingleton();
  UI::BattlePrepareModalSetting::DestroySingleton();
  UI::DestroyPartModals();
  ChapterSelectModalUISetting::DestroySingleton();
  QuestSystem::DestroySingleton();
  for (auto& [state, sequence] : questSeqs) Destroy(sequence);
  questSeqs.clear();
  currentSeq = nullptr;
}

}  // namespace TAVRO::SceneQuest

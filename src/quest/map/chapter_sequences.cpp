/*
 * Runs the quest scene's states for the chapter list and for rebuilding the map. A button leaves a
 * flag and a target in QuestSystem; the chapter list's Update turns them into the next state, and
 * the change state's Enter does the work between an in and an out animation. Both change states go
 * on to EXTEND_LINE at their Update, and their Exit clears the flags that asked for the change, so
 * the same request is not carried out twice.
 */
#include "quest/map/chapter_sequences.h"

#include "core/input/event_system_instance.h"
#include "core/notice/notice_wid_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "quest/map/chapter_select_modal_ui_setting.h"
#include "quest/map/quest_system.h"
#include "quest/ui/quest_ui.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneQuest::Sequence {

// The chapter button is looked at first: with both requests set, the chapter change wins and the
// map change flag stays up.
void NextForChapterOrMapChange(const Ref<SceneQuest>& scene) {
  if (QuestSystem::IsPushChapterChangeButton()) {
    if (Data::QuestClearDataManager::isExistModeData(QuestSystem::ChangeQuestCode(),
                                                     QuestSystem::ChangeChapterNum(),
                                                     ToInt(QuestSystem::ChangeChapterMapType()))) {
      scene->NextSequence(QuestState::CHAPTER_CHANGE);
    } else {
      // ChapterChangeComa::OnButton switched input off before it raised this flag, so a dropped
      // request has to undo both.
      QuestSystem::SetIsPushChapterChangeButton(false);
      EventSystemInstance::SetEnabled(true);
    }
  } else if (QuestSystem::IsExeMapChange()) {
    scene->NextSequence(QuestState::MAP_CHANGE);
  }
}

Step QuestChapterSelectSequence::Enter() {
  co_await QuestSystem::QuestChapterSelectSequenceEnter();
}

Step QuestChapterSelectSequence::Update() {
  if (QuestSystem::IsPermitLoadMainSequence()) {
    // The permission is used up here; left set, it would send the next opening of the list
    // straight back to MAIN.
    QuestSystem::SetIsPermitLoadMainSequence(false);
    mainScene->NextSequence(QuestState::MAIN);
  } else {
    NextForChapterOrMapChange(mainScene.Lock());
  }
  co_return;
}

Step QuestChapterSelectSequence::Exit() {
  co_await ChapterSelectModalUISetting::CloseModal();
  QuestSystem::QuestChapterSelectSequenceExit();
}

Step QuestChapterChangeSequence::Enter() {
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  // Read once before the first await, so that the in and out animations are of the same kind
  // whatever happens to the flag meanwhile.
  const bool changesMapType = QuestSystem::IsChangeChapterNumAndMapType();
  if (changesMapType)
    co_await UI::QuestUI::PlayAnim_MapChangeIn();
  else
    co_await UI::QuestUI::PlayAnim_ChapterChangeIn();
  co_await UI::QuestUI::EventMenuClose();
  co_await QuestSystem::QuestChapterChangeSequenceEnter();
  if (changesMapType)
    co_await UI::QuestUI::PlayAnim_MapChangeOut();
  else
    co_await UI::QuestUI::PlayAnim_ChapterChangeOut();
  Common::Loading::LoadingManager::SetSimpleLoading(false, false, true, false);
}

Step QuestChapterChangeSequence::Update() {
  mainScene->NextSequence(QuestState::EXTEND_LINE);
  co_return;
}

Step QuestChapterChangeSequence::Exit() {
  QuestSystem::SetIsPushChapterChangeButton(false);
  QuestSystem::SetIsChangeChapterNumAndMapType(false);
  co_return;
}

Step QuestMapChangeSequence::Enter() {
  NoticeWidManager::SetEnableNoticeToastImmediate(false, false);
  co_await UI::QuestUI::PlayAnim_MapChangeIn();
  co_await QuestSystem::QuestMapChangeSequenceEnter();
  co_await UI::QuestUI::EventMenuClose();
  co_await UI::QuestUI::PlayAnim_MapChangeOut();
  EventSystemInstance::SetEnabled(true);
}

Step QuestMapChangeSequence::Update() {
  mainScene->NextSequence(QuestState::EXTEND_LINE);
  co_return;
}

Step QuestMapChangeSequence::Exit() {
  QuestSystem::SetIsExeMapChange(false);
  co_return;
}

}  // namespace TAVRO::SceneQuest::Sequence

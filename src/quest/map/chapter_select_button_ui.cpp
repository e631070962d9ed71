/*
 * Labels the chapter button and, on a press, plays a sound and raises a flag on QuestSystem.
 * Nothing is opened here: the list appears only once that flag is acted on.
 */
#include "quest/map/chapter_select_button_ui.h"

#include "content/localize/localize_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/quest_sound_system.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(ChapterSelectButtonUI)

void ChapterSelectButtonUI::Initialize() {
  SetText(chapterSelectButtonText.get(),
          Localize::LocalizeManager::Get("QUEST_CHAPTER_SELECT_MODAL_BUTTON"));
  SetButtonListener(chapterSelectButton.get(), {this, &ChapterSelectButtonUI::OnButton});
}

void ChapterSelectButtonUI::OnButton() {
  QuestSoundSystem::PlaySE(SeId::Select);
  QuestSystem::SetIsPushChapterSelectButton(true);
}

}  // namespace TAVRO::SceneQuest::UI

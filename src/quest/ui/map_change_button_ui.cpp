/*
 * Offers the switch between a chapter's normal and secret maps, but builds no map itself. A press
 * turns input off and leaves a request in QuestSystem: quest code, chapter, map type and the flags
 * that say which kind of change it is. The page-turn clips are separate steps for a caller to
 * await.
 */
#include "quest/ui/map_change_button_ui.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "data/quests/quest_clear_data_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/clip_playback.h"
#include "quest/ui/quest_sound_system.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(MapChangeButtonUI)
COMPONENT(ChapterChangeUI)

namespace {

using Coma::ComaDataManager;
using Data::QuestClearDataManager;

}  // namespace

void MapChangeButtonUI::Initialize() {
  SetText(normalText.get(), Localize::LocalizeManager::Get("QUEST_MAP_CHANGE_NORMAL"));
  SetText(hardText.get(), Localize::LocalizeManager::Get("QUEST_MAP_CHANGE_SECRET"));
  SetButtonListener(mapChangeButton.get(), {this, &MapChangeButtonUI::OnMapChangeButton});
}

void MapChangeButtonUI::SetActiveMapChangeButton(bool flag) {
  if (mapChangeButton) mapChangeButton->gameObject()->SetActive(flag);
  SetActive(mekuriObj.get(), flag);
}

// Both objects follow the type of the map now built, so a type that is neither NORMAL nor SECRET
// hides both.
void MapChangeButtonUI::ChangeButtonText() {
  const MapType shown = ComaDataManager::MapTypeInfo();
  SetActive(hardObj.get(), shown == MapType::SECRET);
  SetActive(normalObj.get(), shown == MapType::NORMAL);
}

Step MapChangeButtonUI::PlayAnim(std::string animName) {
  co_await PlayClipToEnd(anim.get(), animName);
}

// The page object must be active before its clip starts; the way out leaves it active.
Step MapChangeButtonUI::PlayMapChangeIn() {
  SetActive(mekuriObj.get(), true);
  co_await PlayAnim(std::string(kInClip));
}

Step MapChangeButtonUI::PlayMapChangeOut() { co_await PlayAnim(std::string(kOutClip)); }

void MapChangeButtonUI::OnMapChangeButton() {
  QuestSoundSystem::PlaySE(SeId::Select);
  // Input stays off until the state that makes the change turns it on.
  EventSystemInstance::SetEnabled(false);
  const std::string code = ComaDataManager::QuestCode();
  const int chapter = ComaDataManager::ChapterNum();
  QuestSystem::SetChangeQuestCode(code);
  if (ComaDataManager::MapTypeInfo() == MapType::NORMAL) {
    QuestSystem::SetChangeChapterMapType(MapType::SECRET);
    // Chapter 1's secret map needs no clears. Chapter 3's needs chapter 3 cleared in mode 1 and
    // chapter 2 cleared in mode 2.
    const bool open = chapter == 1 || (QuestClearDataManager::GetIsClearMode(code, chapter, 1) &&
                                       QuestClearDataManager::GetIsClearMode(code, chapter - 1, 2));
    if (open) {
      QuestSystem::SetChangeChapterNum(chapter);
      QuestSystem::SetIsExeMapChange(true);
    } else {
      // A locked secret map still leads to a secret map, in the chapter the clear data gives, so
      // chapter and type change together.
      QuestSystem::SetChangeChapterNum(
          QuestClearDataManager::GetLatestClearChapterNum_Secret(code));
      QuestSystem::SetIsChangeChapterNumAndMapType(true);
      QuestSystem::SetIsPushChapterChangeButton(true);
    }
  } else {
    // The way back to the normal map keeps the chapter and checks no clears.
    QuestSystem::SetChangeChapterNum(chapter);
    QuestSystem::SetChangeChapterMapType(MapType::NORMAL);
    QuestSystem::SetIsExeMapChange(true);
  }
  QuestSystem::SetIsChapterChangeFromChapterSelect(false);
}

Step ChapterChangeUI::PlayAnim(std::string animName) {
  co_await PlayClipToEnd(anim.get(), animName);
}

}  // namespace TAVRO::SceneQuest::UI

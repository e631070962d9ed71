/*
 * Turns a tap on the next or back panel into a request for another chapter. OnButton works out the
 * target and leaves it in QuestSystem with a flag, which NextForChapterOrMapChange reads to move
 * the scene on. Input is off from the tap on: Explain gives it back when the next chapter is
 * closed, otherwise it stays off for the code that handles the request.
 */
#include "quest/map/coma/chapter_change_coma.h"

#include "content/localize/localize_manager.h"
#include "core/input/event_system_instance.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "platform/analytics/event_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/quest_system.h"
#include "quest/ui/next_open_require_modal_setting.h"
#include "quest/ui/quest_sound_system.h"

namespace TAVRO::SceneQuest::Coma {

COMPONENT(ChapterChangeComa)

namespace {

using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Localize::LocalizeManager;

std::string Formatted(std::string_view key, int value) {
  return fmt::format(fmt::runtime(LocalizeManager::Get(key)), value);
}

}  // namespace

Step ChapterChangeComa::PlayOpenAnim() {
  co_await BaseComa::PlayOpenAnim();
  co_await PlayAnim(std::string(kAddChapterClip));
}

void ChapterChangeComa::Explain(std::string text) {
  // Input comes back before the dialog starts, or the player could not tap it away.
  EventSystemInstance::SetEnabled(true);
  StartCoroutine(UI::NextOpenRequireModalSetting::CreateNextOpenRequireModal(text, false, 0, 0));
}

// From chapter 3, chapter 4 must first exist in the master data. On the normal map, mode 1 of
// chapter 3 must be cleared and chapter 4's own requirement met; on the secret map, mode 1 of
// chapter 4 must be cleared.
int ChapterChangeComa::NextChapterOrExplain() {
  const std::string q = ComaDataManager::QuestCode();
  const int c = ComaDataManager::ChapterNum();
  if (!MasterQuestDataManager::GetChapter(q, c + 1)) {
    Explain(LocalizeManager::Get("QUEST_NEXT_OPEN_REQUIRE_MODAL_CHAPTER_UNDELIVERED"));
    return -1;
  }
  if (ComaDataManager::MapTypeInfo() == MapType::NORMAL) {
    if (!QuestClearDataManager::GetIsClearMode(q, c, 1) ||
        !MasterQuestDataManager::IsClearRequirement_OpenChapter(q, c + 1)) {
      const int needLevel = MasterQuestDataManager::GetChapterOpenNeedLevel(q, c + 1);
      Explain(Formatted("QUEST_NEXT_OPEN_REQUIRE_MODAL_CHAPTER_TEXT_NORMAL", needLevel));
      // A level of 0 or less makes no sense in the message just shown, so the clear state is
      // logged and reported; the tap is refused all the same.
      if (needLevel <= 0) {
        QuestClearDataManager::LogIsClearMode(q, c, 1, needLevel);
        Util::Ad::Event::Manager::CrashlyticsLogException(std::runtime_error("needLevel <= 0"));
      }
      return -1;
    }
  } else if (!QuestClearDataManager::GetIsClearMode(q, c + 1, 1)) {
    Explain(Formatted("QUEST_NEXT_OPEN_REQUIRE_MODAL_CHAPTER_TEXT_SECRET", c + 1));
    return -1;
  }
  return c + 1;
}

void ChapterChangeComa::OnButton() {
  EventSystemInstance::SetEnabled(false);
  UI::QuestSoundSystem::PlaySE(SeId::Select);
  // Going back is not checked here: from chapter 1 the target is 0, which passes the test below,
  // and NextForChapterOrMapChange drops it if there is no such map.
  const int target = ComaType() == PartType::CHAPTER_NEXT ? NextChapterOrExplain()
                                                          : ComaDataManager::ChapterNum() - 1;
  if (target < 0) return;
  QuestSystem::SetChangeQuestCode(ComaDataManager::QuestCode());
  QuestSystem::SetChangeChapterNum(target);
  QuestSystem::SetChangeChapterMapType(ComaDataManager::MapTypeInfo());
  // Raised after the target is written, since the reader of this flag takes code, number and map
  // type from there.
  QuestSystem::SetIsPushChapterChangeButton(true);
  QuestSystem::SetIsChapterChangeFromChapterSelect(false);
}

}  // namespace TAVRO::SceneQuest::Coma

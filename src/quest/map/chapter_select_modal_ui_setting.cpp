/*
 * Builds and runs the chapter list. CreateChapterSelectModal instantiates the dialog, whose
 * Initialize makes the buttons of both pages while hidden, and then In refreshes their stars and
 * boosts and plays the entrance. A press changes no map itself: it leaves its choice and flags in
 * QuestSystem, and whoever reads them is expected to call CloseModal. ComaDataManager's current
 * quest, chapter and map type decide which button is marked, which page shows first and where it
 * scrolls. A chapter press also switches input off, and Out switches it on again.
 */
#include "quest/map/chapter_select_modal_ui_setting.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "data/quests/part_code.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/master/master_quest_data_manager.h"
#include "quest/map/coma_data_manager.h"
#include "quest/map/modal_control.h"
#include "quest/map/quest_system.h"
#include "quest/ui/campaign_control.h"
#include "quest/ui/quest_sound_system.h"

namespace TAVRO::SceneQuest {

COMPONENT(ChapterButtonUI)
COMPONENT(ChapterSelectModalUI)
COMPONENT(ChapterSelectModalUISetting)

namespace {

using Coma::ComaDataManager;
using Data::MasterQuestDataManager;
using Data::QuestClearDataManager;
using Localize::LocalizeManager;
using UI::QuestSoundSystem;

// Used for the object's name and as the title of a chapter that has none, so chapter 3 becomes
// "Lesson 3".
constexpr std::string_view kButtonNamePrefix = "Lesson ";

}  // namespace

void ChapterButtonUI::Initialize(std::string code, int chapter, MapType type) {
  questCode = std::move(code);
  chapterNum = chapter;
  mapType = type;
  gameObject()->name = std::string(kButtonNamePrefix) + std::to_string(chapter);
  // Both buttons share one handler; OnButton tells the chapter on screen from the others by
  // whether button_NowSelect is active.
  SetButtonListener(button_Active.get(), {this, &ChapterButtonUI::OnButton});
  SetButtonListener(button_NowSelect.get(), {this, &ChapterButtonUI::OnButton});
  SetNowGetResultNum();
  SetCanGetStar();
}

void ChapterButtonUI::SetNowGetResultNum() {
  SetText(nowGetResultNum.get(),
          Format("{0:#,0}", QuestSystem::GetResultNum(questCode, chapterNum, ToInt(mapType))));
}

void ChapterButtonUI::SetCanGetStar() {
  SetText(allCanGetResultNum.get(), Format("{0:#,0}", MasterQuestDataManager::GetCanGetStar(
                                                          questCode, chapterNum, ToInt(mapType))));
}

void ChapterButtonUI::UpdateCampaignInfo() {
  // The list has no room for each boost's time left.
  if (campaignControl) campaignControl->Initialize(questCode, chapterNum, mapType, false);
}

void ChapterButtonUI::SetChapterTitle() {
  const auto chapter = MasterQuestDataManager::GetChapter(questCode, chapterNum);
  // A missing chapter record and an empty name are handled alike, with the numbered title.
  const std::string title = chapter && !chapter->chapter_name.empty()
                                ? chapter->chapter_name
                                : std::string(kButtonNamePrefix) + std::to_string(chapterNum);
  SetText(button_Active_Text.get(), title);
  SetText(button_NowSelect_Text.get(), title);
}

void ChapterButtonUI::SetButtonTypeToNowSelect() {
  SetActive(button_Active.get(), true);
  // This object's active state is also what OnButton reads to recognise the current chapter, so it
  // must be on for that chapter alone.
  SetActive(button_NowSelect.get(), true);
  SetActive(lock_Mark.get(), false);
  SetActive(lock_Base.get(), false);
  SetChapterTitle();
}

bool ChapterButtonUI::IsOpen() const {
  if (questCode == Quest::kMainQuestCode && mapType == MapType::SECRET) {
    // The literal modes are 1 for the normal map and 2 for the secret one. Secret chapter 3 needs
    // normal chapter 3 and secret chapter 2; secret chapter 1 has no predecessor and needs only
    // normal chapter 1.
    const bool normalCleared = QuestClearDataManager::GetIsClearMode(questCode, chapterNum, 1);
    return chapterNum == 1 ? normalCleared
                           : normalCleared && QuestClearDataManager::GetIsClearMode(
                                                  questCode, chapterNum - 1, 2);
  }
  // Chapter 1 is open without conditions, which also avoids asking about a chapter 0. Chapter 4
  // needs normal chapter 3 cleared and its own opening requirement met.
  return chapterNum == 1 ||
         (QuestClearDataManager::GetIsClearMode(questCode, chapterNum - 1, 1) &&
          MasterQuestDataManager::IsClearRequirement_OpenChapter(questCode, chapterNum));
}

void ChapterButtonUI::SetButtonTypeToActive() {
  const bool open = IsOpen();
  SetActive(lock_Mark.get(), !open);
  SetActive(lock_Base.get(), !open);
  // The button stays active under the lock, so a locked chapter can still be pressed and OnButton
  // has to refuse it.
  SetActive(button_Active.get(), true);
  SetActive(button_NowSelect.get(), false);
  SetChapterTitle();
}

void ChapterButtonUI::OnButton() {
  QuestSoundSystem::PlaySE(SeId::DecideSmall);
  if (!button_NowSelect) return;
  const bool isShown = button_NowSelect->gameObject()->activeSelf();
  // The list shows a locked chapter's lock; its press must not change the map either.
  if (!isShown && !IsOpen()) return;
  // Input goes off so that no second press can alter the choice while it is carried out. Every
  // path from here must lead to Out, which turns it on again.
  EventSystemInstance::SetEnabled(false);
  // The chapter is already on screen, so the list is only asked to close and no change is
  // recorded.
  if (isShown) {
    QuestSystem::SetIsPermitLoadMainSequence(true);
    return;
  }
  QuestSystem::SetChangeQuestCode(questCode);
  QuestSystem::SetChangeChapterNum(chapterNum);
  QuestSystem::SetChangeChapterMapType(mapType);
  const bool isMain = questCode == Quest::kMainQuestCode;
  // The current chapter's own button has returned above, so the same number here means its other
  // map type: from normal chapter 3 to secret chapter 3, for instance. That is flagged as a map
  // change and not as a chapter change.
  if (isMain && chapterNum == ComaDataManager::ChapterNum()) {
    QuestSystem::SetIsChangeChapterNumAndMapType(false);
    QuestSystem::SetIsExeMapChange(true);
    return;
  }
  // The chapter differs from here on, or the quest is not the main one. The flag says whether the
  // map type changes too: true from normal 3 to secret 5, false from normal 3 to normal 5, and
  // false outside the main quest.
  QuestSystem::SetIsChangeChapterNumAndMapType(isMain && mapType != ComaDataManager::MapTypeInfo());
  QuestSystem::SetIsPushChapterChangeButton(true);
}

void ChapterSelectModalUI::SetActiveModal(bool active) {
  if (!canvasGroup) return;
  // The dialog is hidden through its canvas group and stays active as an object, so hiding it does
  // not run OnDisable or drop its back action.
  canvasGroup->alpha = active ? 1 : 0;
  canvasGroup->interactable = active;
  canvasGroup->blocksRaycasts = active;
}

void ChapterSelectModalUI::CreateChapterButton(MapType type) {
  const std::string code = ComaDataManager::QuestCode();
  const auto quest = QuestClearDataManager::GetQuest(code);
  // Without clear data for the quest there are no chapter counts, and the page stays empty.
  if (!quest) return;
  const bool secret = type == MapType::SECRET;
  const int count = secret ? quest->chapterMaxNum_Secret : quest->chapterMaxNum_Normal;
  const Ref<GameObject> original =
      secret ? chapterButton_SecretTemplate.get() : chapterButtonTemplate.get();
  const Ref<Transform> parent =
      secret ? chapterButtonParent_Secret.get() : chapterButtonParent_Normal.get();
  // A reference into the map, so the buttons pushed below land in the stored list.
  std::vector<Ref<ChapterButtonUI>>& buttons = chapterButtons[type];
  // Chapters count from 1. A missing template ends the loop before its first pass.
  for (int chapter = 1; chapter <= count && original; ++chapter) {
    const Ref<ChapterButtonUI> button = Instantiate<ChapterButtonUI>(original, parent);
    // Null buttons are never stored, which lets ForEachButton and SetAllButtonType use each entry
    // unchecked.
    if (!button) continue;
    button->gameObject()->SetActive(true);
    button->Initialize(code, chapter, type);
    buttons.push_back(button);
  }
}

Step ChapterSelectModalUI::Initialize() {
  // Kept invisible and untouchable until everything below is set, so the half-built list is not
  // seen.
  SetActiveModal(false);
  chapterButtons.clear();
  // Without the template the height stays as it was, 0 on a new dialog, and AutoScroll then has no
  // row height to count with.
  if (chapterButtonTemplate) buttonSize = chapterButtonTemplate->transform()->rect().height;
  CreateChapterButton(MapType::NORMAL);
  CreateChapterButton(MapType::SECRET);
  // AutoScroll limits itself by the content's height, so the new buttons get a frame to be laid
  // out before it runs.
  co_await NextFrame();
  AutoScroll(ComaDataManager::ChapterNum(), ComaDataManager::MapTypeInfo());
  SetButtonListener(black_BaseButton.get(), {this, &ChapterSelectModalUI::OnBlackBaseButton});
  SetButtonListener(closeButton.get(), {this, &ChapterSelectModalUI::OnCloseButton});
  SetButtonListener(tab_NormalButton.get(), {this, &ChapterSelectModalUI::OnTabNormalButton});
  SetButtonListener(tab_SecretButton.get(), {this, &ChapterSelectModalUI::OnTabSecretButton});
  SetText(tab_NormalButtonText.get(),
          LocalizeManager::Get("QUEST_CHAPTER_SELECT_MODAL_CHANGE_NORMAL"));
  SetText(tab_SecretButtonText.get(),
          LocalizeManager::Get("QUEST_CHAPTER_SELECT_MODAL_CHANGE_SECRET"));
  SetText(closeButtonText.get(), LocalizeManager::Get("QUEST_MODAL_CLOSE"));
  // The secret page is the starting state; the later call replaces it for a normal map and leaves
  // it for a map type that is neither.
  SetActiveTabSecret();
  // Set only now, so that an OnEnable before the buttons exist does not scroll.
  isExeAutoScroll = true;
  SetAllButtonType();
  SetChapterSelectModalMapTypeTab();
  SetActiveModal(true);
}

void ChapterSelectModalUI::SetChapterSelectModalMapTypeTab() {
  if (ComaDataManager::MapTypeInfo() == MapType::SECRET)
    SetActiveTabSecret();
  else if (ComaDataManager::MapTypeInfo() == MapType::NORMAL)
    SetActiveTabNormal();
}

void ChapterSelectModalUI::SetTabButton(bool shown) { SetActive(tabButtonGroup.get(), shown); }

template <class Visit>
void ChapterSelectModalUI::ForEachButton(Visit visit) {
  for (auto& [type, buttons] : chapterButtons)
    for (const Ref<ChapterButtonUI>& button : buttons) visit(*button);
}

void ChapterSelectModalUI::SetAllCanGetResultNum() {
  ForEachButton([](ChapterButtonUI& button) { button.SetCanGetStar(); });
}

void ChapterSelectModalUI::SetAllNowGetResultNum() {
  ForEachButton([](ChapterButtonUI& button) { button.SetNowGetResultNum(); });
}

void ChapterSelectModalUI::UpdateAllBoostInfo() {
  ForEachButton([](ChapterButtonUI& button) { button.UpdateCampaignInfo(); });
}

Step ChapterSelectModalUI::In() {
  SetAllCanGetResultNum();
  SetAllNowGetResultNum();
  UpdateAllBoostInfo();
  // The tabs appear only in the main quest once normal chapter 1 is cleared, which is the same
  // condition that opens the first secret chapter in IsOpen.
  SetTabButton(ComaDataManager::QuestCode() == Quest::kMainQuestCode &&
               QuestClearDataManager::GetIsClearMode(std::string(Quest::kMainQuestCode), 1, 1));
  if (modalControl) {
    QuestSoundSystem::PlaySE(SeId::ShowPopup);
    co_await modalControl->In();
  }
}

Step ChapterSelectModalUI::Out() {
  QuestSoundSystem::PlaySE(SeId::ShowPopup);
  if (modalControl) co_await modalControl->Finish();
  // Done after the closing animation, and also when there is no modalControl, since a chapter
  // press has left input off.
  EventSystemInstance::SetEnabled(true);
}

void ChapterSelectModalUI::OnEnable() {
  BackButtonManager::SetBackAction(BackAction());
  if (isExeAutoScroll) AutoScroll(ComaDataManager::ChapterNum(), ComaDataManager::MapTypeInfo());
}

void ChapterSelectModalUI::OnDisable() {
  // The manager may already be gone when the scene is torn down, so it is checked before the
  // action is removed.
  if (BackButtonManager::IsExistInstance()) BackButtonManager::DelBackAction(BackAction());
}

void ChapterSelectModalUI::AutoScroll(int chapter, MapType type) {
  const Ref<ScrollRect> scroll = type == MapType::SECRET   ? secretScrollRect.get()
                                 : type == MapType::NORMAL ? normalScrollRect.get()
                                                           : nullptr;
  if (!scroll || !scroll->content) return;
  // Any leftover scrolling speed would carry the page away from the position set below.
  scroll->StopMovement();
  const Ref<Transform> content = scroll->content;
  // With rows 120 high, chapter 4 gives 120 * 3 + 10 = 370. If the content is only 300 high, the
  // clamp makes it 300.
  const float target = buttonSize * static_cast<float>(chapter - 1) + ChapterButtonSpace;
  content->anchoredPosition.y = std::clamp(target, 0.0f, content->rect().height);
}

void ChapterSelectModalUI::OnCloseButton() {
  QuestSoundSystem::PlaySE(SeId::Cancel);
  // Closing is only requested here; CloseModal plays the exit and lets go of the dialog.
  QuestSystem::SetIsPermitLoadMainSequence(true);
}

void ChapterSelectModalUI::SetActiveTabSecret() {
  SetActive(chapterButtonGroup_Normal.get(), false);
  SetActive(chapterButtonGroup_Secret.get(), true);
  SetActive(tab_NormalObj.get(), false);
  SetActive(tab_SecretObj.get(), true);
  SetText(modalName.get(), LocalizeManager::Get("QUEST_CHAPTER_SELECT_MODAL_TITLE_SECRET"));
}

void ChapterSelectModalUI::SetActiveTabNormal() {
  SetActive(chapterButtonGroup_Secret.get(), false);
  SetActive(chapterButtonGroup_Normal.get(), true);
  SetActive(tab_SecretObj.get(), false);
  SetActive(tab_NormalObj.get(), true);
  SetText(modalName.get(), LocalizeManager::Get("QUEST_CHAPTER_SELECT_MODAL_TITLE_NORMAL"));
}

void ChapterSelectModalUI::OnTabNormalButton() {
  QuestSoundSystem::PlaySE(SeId::Select);
  SetActiveTabSecret();
  SetAllButtonType();
  // The chapter number of the map on screen is used on the other page too, so from normal chapter
  // 4 the secret page opens at the fourth row.
  AutoScroll(ComaDataManager::ChapterNum(), MapType::SECRET);
}

void ChapterSelectModalUI::OnTabSecretButton() {
  QuestSoundSystem::PlaySE(SeId::Select);
  SetActiveTabNormal();
  SetAllButtonType();
  AutoScroll(ComaDataManager::ChapterNum(), MapType::NORMAL);
}

void ChapterSelectModalUI::SetAllButtonType() {
  for (auto& [type, buttons] : chapterButtons) {
    for (const Ref<ChapterButtonUI>& button : buttons) {
      // Both number and map type must match, because the two pages hold buttons with the same
      // chapter numbers.
      if (button->ChapterNum() == ComaDataManager::ChapterNum() &&
          type == ComaDataManager::MapTypeInfo())
        button->SetButtonTypeToNowSelect();
      else
        button->SetButtonTypeToActive();
    }
  }
}

Ref<ChapterSelectModalUI> ChapterSelectModalUISetting::Current() {
  // Null before the list is created, after CloseModal, and when the scene has no setting object.
  return IsExistInstance() ? Instance()->chapterSelectModalUI : nullptr;
}

Step ChapterSelectModalUISetting::CreateChapterSelectModal() {
  if (!IsExistInstance()) co_return;
  const Ref<ChapterSelectModalUISetting> self = Instance();
  if (!self->chapterSelectModalTemplate) co_return;
  self->chapterSelectModalUI = Instantiate<ChapterSelectModalUI>(
      self->chapterSelectModalTemplate.get(), self->chapterSelectModalParent.get());
  // A handle of its own keeps the steps below on this dialog even if CloseModal clears the field
  // while they wait.
  const Ref<ChapterSelectModalUI> dialog = self->chapterSelectModalUI;
  if (!dialog) co_return;
  // Initialize must finish first: In walks the buttons that it creates.
  co_await dialog->Initialize();
  co_await dialog->In();
}

Step ChapterSelectModalUISetting::CloseModal() {
  const Ref<ChapterSelectModalUI> dialog = Current();
  if (dialog) co_await dialog->Out();
  // The instance is looked up again because the scene may have gone during the wait for Out.
  if (IsExistInstance()) Instance()->chapterSelectModalUI = nullptr;
}

}  // namespace TAVRO::SceneQuest

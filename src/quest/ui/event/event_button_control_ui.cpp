/*
 * Runs the map's folder of events: small icons while it is closed, larger buttons in the layout's
 * slots while it is open. Initialize finds the slots, fills them and starts a step that recounts
 * the visible events each frame. That count, existEventIconNum, picks the clips for opening and
 * closing, and the whole control hides when it reaches zero. OpenAnim and CloseAnim play their
 * clip first and only then swap the active buttons and flip isOpen.
 */
#include "quest/ui/event/event_button_control_ui.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "data/events/event_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "home/entry.h"
#include "quest/ui/event/event_button_ui.h"
#include "quest/ui/quest_sound_system.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(EventButtonControlUI)

namespace {

constexpr std::array<std::string_view, EventButtonControlUI::kMaxEvents> folderOpenAnimNames = {
    "Event_Wid_In_1", "Event_Wid_In_2", "Event_Wid_In_3", "Event_Wid_In_4"};
constexpr std::array<std::string_view, EventButtonControlUI::kMaxEvents> folderCloseAnimNames = {
    "Event_Wid_Out_1", "Event_Wid_Out_2", "Event_Wid_Out_3", "Event_Wid_Out_4"};

/// The clip for `count` events. A layout with more slots than there are clips plays the last one
/// rather than reading past the list.
std::string_view ClipFor(
    const std::array<std::string_view, EventButtonControlUI::kMaxEvents>& clips, int count) {
  // Counts start at 1 and list entries at 0: 3 events take entry 2, and 0 events fall back to
  // entry 0.
  return clips[std::clamp(count, 1, EventButtonControlUI::kMaxEvents) - 1];
}

}  // namespace

void EventButtonControlUI::Initialize() {
  buttonAppQuestParents.clear();
  SetButtonListener(eventButton.get(), {this, &EventButtonControlUI::OnEventButton});
  SetButtonListener(buttonClose.get(), {this, &EventButtonControlUI::OnCloseButton});
  SetButtonListener(blackBaseButton.get(), {this, &EventButtonControlUI::OnCloseButton});
  SetActiveEventButton();
  SetText(textAppNameText.get(), Localize::LocalizeManager::Get("QUEST_EVENT_BUTTON"));
  CollectSlots(grid_Open->transform());
  if (Data::QuestClearDataManager::IsClearTutorial23_20() && !buttonAppQuestParents.empty())
    CreateIcons();
  // Still zero when the lesson is not over, the layout has no slots or no event was found. The
  // control then hides without a counting step, and OnEnable will not start one later.
  if (existEventIconNum > 0) {
    coUpdateExistEventIconNum.Stop();
    coUpdateExistEventIconNum = StartCoroutine(UpdateNowExistEventIconNum());
    isStartUpdateExistEventIconNum = true;
    return;
  }
  SetActive(gameObject(), false);
}

void EventButtonControlUI::CollectSlots(const Ref<Transform>& parent) {
  for (const Ref<Transform>& child : parent->children()) {
    // A parent is added before its children are searched, so events fill the slots in layout
    // order.
    if (child->name().find(kSlotName) != std::string::npos) buttonAppQuestParents.push_back(child);
    CollectSlots(child);
  }
}

void EventButtonControlUI::CreateIcons() {
  std::vector<int> released;
  for (const int id : Home::QuestMapEventIds())
    if (Data::EventDataManager::GetByEventID(id)) released.push_back(id);
  // One event per slot.
  const size_t shown = std::min(released.size(), buttonAppQuestParents.size());
  for (size_t k = 0; k < shown; ++k) {
    const auto event = Data::EventDataManager::GetByEventID(released[k]);
    // Each list takes only the copies that were made, so after a failure the same index can mean
    // different events in the two lists.
    if (const auto small = Instantiate<EventSmallIconUI>(Icon_AppPrefab, grid_Close)) {
      small->Initialize(event);
      eventSmallIconUIs.push_back(small);
    }
    if (const auto button =
            Instantiate<EventButtonUI>(ButtonAppQuestPrefab, buttonAppQuestParents[k])) {
      button->Initialize(event);
      eventButtonUIs.push_back(button);
    }
    // A copy that failed still counts; the counting step corrects it a frame later.
    ++existEventIconNum;
  }
}

void EventButtonControlUI::UpdateBadgeInfo() {
  for (const Ref<EventButtonUI>& button : eventButtonUIs)
    if (button) button->UpdateBadgeInfo();
}

void EventButtonControlUI::OnEventButton() {
  QuestSoundSystem::PlaySE(SeId::Select);
  StartCoroutine(OpenAnim());
}

void EventButtonControlUI::OnCloseButton() {
  QuestSoundSystem::PlaySE(SeId::Cancel);
  StartCoroutine(CloseAnim());
}

std::string_view EventButtonControlUI::OpenClip() const {
  return ClipFor(folderOpenAnimNames, existEventIconNum);
}

std::string_view EventButtonControlUI::CloseClip() const {
  return ClipFor(folderCloseAnimNames, existEventIconNum);
}

Step EventButtonControlUI::OpenAnim() {
  if (!HasClips()) co_return;
  SetActive(grid_Open, true);
  const std::string clip(OpenClip());
  // The name is taken once, before playing: the counting step may change existEventIconNum
  // meanwhile, and the wait must watch the clip that was started.
  anim->Play(clip);
  co_await While([this, clip] { return anim && anim->IsPlaying(clip); });
  SetActiveCloseButton();
  // Set only after the clip, so the counting step goes by the small icons until the folder is
  // fully open.
  isOpen = true;
  BackButtonManager::SetBackAction({this, &EventButtonControlUI::OnCloseButton});
}

Step EventButtonControlUI::CloseAnim() {
  if (!HasClips()) co_return;
  // Removed before the clip starts, so the back button cannot ask for a second close while it
  // plays.
  BackButtonManager::DelBackAction({this, &EventButtonControlUI::OnCloseButton});
  const std::string clip(CloseClip());
  anim->Play(clip);
  co_await While([this, clip] { return anim && anim->IsPlaying(clip); });
  // This hides grid_Open, so it has to wait until the closing clip has been seen.
  SetActiveEventButton();
  isOpen = false;
}

Step EventButtonControlUI::CloseAnim_AnimSkip() {
  if (!HasClips()) co_return;
  // Playing the clip first would enable it, and CloseAnim's own play then starts an enabled clip
  // that stands at its end over again. Stopped, it starts from its end and is done in a frame.
  const std::string clip(CloseClip());
  if (const Ref<AnimationState> state = anim->State(clip)) {
    anim->Stop(clip);
    state->time = state->length();
  }
  co_await CloseAnim();
  isOpen = false;
}

void EventButtonControlUI::SetActiveEventButton() {
  SetButtonInteractable(eventButton.get(), true);
  SetRaycastTarget(eventButtonImage.get(), true);
  SetButtonInteractable(buttonClose.get(), false);
  SetRaycastTarget(buttonCloseImage.get(), false);
  SetActive(grid_Open, false);
  SetActive(blackBaseButton.get(), false);
}

// Leaves grid_Open alone, since OpenAnim had to show it before its clip.
void EventButtonControlUI::SetActiveCloseButton() {
  SetButtonInteractable(eventButton.get(), false);
  SetRaycastTarget(eventButtonImage.get(), false);
  SetButtonInteractable(buttonClose.get(), true);
  SetRaycastTarget(buttonCloseImage.get(), true);
  SetActive(blackBaseButton.get(), true);
}

Step EventButtonControlUI::UpdateNowExistEventIconNum() {
  while (!eventButtonUIs.empty()) {
    int count = 0;
    // Only the set in use is counted: the buttons when open, the small icons when closed.
    if (isOpen) {
      for (const Ref<EventButtonUI>& button : eventButtonUIs)
        count += button && button->gameObject()->activeSelf() ? 1 : 0;
    } else {
      for (const Ref<EventSmallIconUI>& icon : eventSmallIconUIs)
        count += icon && icon->gameObject()->activeSelf() ? 1 : 0;
    }
    existEventIconNum = count;
    // The loop itself goes on after hiding; it ends only when there are no buttons or the
    // coroutine is stopped.
    if (count == 0) SetActive(gameObject(), false);
    co_await NextFrame();
  }
}

void EventButtonControlUI::OnEnable() {
  UIBase::OnEnable();
  if (!isStartUpdateExistEventIconNum) return;
  // The old step is stopped first so that two never count side by side.
  coUpdateExistEventIconNum.Stop();
  coUpdateExistEventIconNum = StartCoroutine(UpdateNowExistEventIconNum());
}

void EventButtonControlUI::OnDestroy() {
  coUpdateExistEventIconNum.Stop();
  UIBase::OnDestroy();
}

}  // namespace TAVRO::SceneQuest::UI

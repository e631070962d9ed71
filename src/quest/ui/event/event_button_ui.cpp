/*
 * Keeps two views of one event up to date: a button with title, time left and reward badge, and a
 * bare icon. Both take the event in Initialize, work out an endTime and then compare it with the
 * game clock once a frame in a coroutine, hiding themselves once it has passed. The button may go
 * through two phases, the event's own period and then a hunt's claim period, and nowCheckDateType
 * remembers the phase so that OnEnable restarts the matching loop. The icon has a single phase, so
 * its endTime is settled up front.
 */
#include "quest/ui/event/event_button_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/time/game_timer.h"
#include "data/quests/scene_option.h"
#include "events/entry.h"
#include "home/entry.h"
#include "home/icons/badge_num_icon.h"
#include "quest/map/quest_system.h"
#include "quest/ui/quest_ui.h"

namespace TAVRO::SceneQuest::UI {

COMPONENT(EventButtonUI)
COMPONENT(EventSmallIconUI)

namespace {

using Localize::LocalizeManager;
using Network::EventStatus;

TimeSpan LeftUntil(DateTime end) { return end - App::GameTimer::Now(); }

// The end itself counts as over: with an end of 12:00:00 the difference at 12:00:00 is zero, which
// already passes.
bool IsOver(DateTime end) { return LeftUntil(end).TotalSeconds() <= 0; }

void LoadEventIcon(const Ref<Image>& icon, const Shared<Data::EventData>& event) {
  if (event && event->MasterData()) Home::SetEventIconTexture(icon, event->EventId());
}

}  // namespace

void EventButtonUI::Initialize(Shared<Data::EventData> event) {
  eventData = std::move(event);
  SetButtonListener(button.get(), {this, &EventButtonUI::OnButton});
  // Without an event the button keeps placeholder texts and no countdown. OnEnable stays idle too,
  // since it asks HasEvent before the started flag.
  if (!HasEvent()) {
    SetText(appNameText.get(), "None");
    SetText(eventLimitText.get(), "00:00:00");
    SetActive(hantRewardCheckButtonBadge.get(), false);
    isStartUpdateDateTime = true;
    return;
  }
  endTime = eventData->Data->End();
  SetText(appNameText.get(), eventData->Data->title);
  if (!IsOver(endTime)) {
    nowCheckDateType = NowCheckDateType::END;
    // A hunt already past its end skips this phase and starts directly in the claim period;
    // another event past its end is hidden at once.
    RestartCountdown(UpdateEventDateTime());
  } else if (eventData->IsHunt() && eventData->EventStatus() == EventStatus::Close) {
    StartUpdateEventRewardEndTime();
  } else {
    SetActive(false);
  }
  UpdateBadgeInfo();
  LoadIconImage();
  isStartUpdateDateTime = true;
}

void EventButtonUI::OnEnable() {
  BaseIconUI::OnEnable();
  // Enabling before Initialize has finished must start nothing, as endTime and the phase are not
  // settled until then.
  if (!HasEvent() || !isStartUpdateDateTime) return;
  RestartCountdown(nowCheckDateType == NowCheckDateType::END ? UpdateEventDateTime()
                                                             : UpdateEventRewardEndTime());
  UpdateBadgeInfo();
}

Step EventButtonUI::UpdateEventDateTime() {
  while (HasEvent()) {
    // Until the start the button says the event is coming; the time left is counted from then.
    if (App::GameTimer::Now() < eventData->Data->Start()) {
      SetText(eventLimitText.get(), LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_START"));
      co_await NextFrame();
      continue;
    }
    const TimeSpan left = LeftUntil(endTime);
    if (left.TotalSeconds() <= 0) {
      if (eventData->IsHunt()) {
        // This swaps endTime for the claim period's end and starts the other loop, so this one has
        // to return at once rather than go on counting against the new value.
        StartUpdateEventRewardEndTime();
        co_return;
      }
      SetActive(false);
    } else {
      SetText(eventLimitText.get(), LeftTimeText(left));
    }
    co_await NextFrame();
  }
}

void EventButtonUI::StartUpdateEventRewardEndTime() {
  const auto hunt = eventData ? eventData->Hunt() : nullptr;
  // With no hunt data the earliest possible date stands in, so the claim loop finds the period
  // over on its first check and hides the button.
  endTime = hunt ? hunt->RewardEnd() : DateTime::MinValue();
  nowCheckDateType = NowCheckDateType::REWARD_END;
  SetText(eventLimitText.get(), LocalizeManager::Get("HOME_APP_EVENT_LEFTTIME_END"));
  RestartCountdown(UpdateEventRewardEndTime());
}

Step EventButtonUI::UpdateEventRewardEndTime() {
  while (HasEvent()) {
    if (IsOver(endTime)) SetActive(false);
    co_await NextFrame();
  }
}

void EventButtonUI::UpdateBadgeInfo() {
  if (!hantRewardCheckButtonBadge) return;
  const int count = eventData ? eventData->AllCanGetHantRewardNum() : 0;
  hantRewardCheckButtonBadge->SetBadgeNum(count);
  SetActive(hantRewardCheckButtonBadge.get(), count > 0);
}

void EventButtonUI::LoadIconImage() { LoadEventIcon(icon.get(), eventData); }

void EventButtonUI::OnButton() {
  Util::Sound::SePlayer::PlaySE(SeId::Select);
  // The ownerless callback below captures this shared copy, so it holds the event without
  // depending on the button.
  const Shared<Data::EventData> event = eventData;
  StartCoroutine(Event::EventTopModalSetting::CreateEventTopModal(
      event, nullptr, {kNoOwner, [] { QuestSystem::SetActiveCanvasGroup(false, false, true); }},
      {kNoOwner, [event] { Option().OnPromoButtonEvent(event); }}, nullptr,
      {kNoOwner, [] { QuestSystem::SetActiveCanvasGroup(true, true, true); }},
      {this,
       [this] {
         UpdateBadgeInfo();
         QuestUI::UpdateBadgeInfoOnQuestMap();
       }},
      nullptr, true, false));
}

void EventSmallIconUI::Initialize(Shared<Data::EventData> event) {
  if (!event || !event->MasterData()) return;
  eventData = std::move(event);
  LoadIconImage();
  const auto hunt = eventData->Hunt();
  const bool huntWithRewards =
      eventData->IsHunt() && hunt && !hunt->reward.IsNull() && hunt->reward.size() > 0;
  // The icon outlasts the event while something can still be claimed: if the event ends on day 10
  // and claims on day 17, a hunt with rewards or a box gacha keeps its icon until day 17, others
  // until day 10.
  if (hunt && (huntWithRewards || eventData->IsBoxGacha()))
    endTime = hunt->RewardEnd();
  else
    endTime = eventData->Data->End();
  RestartCountdown(UpdateEventDateTime());
}

void EventSmallIconUI::OnEnable() {
  BaseIconUI::OnEnable();
  if (eventData && eventData->Data && isStartUpdateDateTime)
    RestartCountdown(UpdateEventDateTime());
}

Step EventSmallIconUI::UpdateEventDateTime() {
  while (eventData && eventData->Data) {
    if (IsOver(endTime)) SetActive(false);
    co_await NextFrame();
  }
}

void EventSmallIconUI::LoadIconImage() { LoadEventIcon(icon.get(), eventData); }

}  // namespace TAVRO::SceneQuest::UI

// The hub's watches: the countdown to the event's start, its end, the end of its reward term and
// the end of the time-limited hunt boost. Each runs while the hub is shown.
#include "content/localize/localize_manager.h"
#include "core/time/game_timer.h"
#include "data/events/event_data_manager.h"
#include "events/hub/event_top_modal_ui.h"
#include "net/api/quest.h"
#include "quest/ui/base_icon_ui.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_common.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Network::EventStatus;

/// From this many days before the start, the countdown counts whole days.
constexpr double kCountdownWholeDaysFrom = 2.0;

}  // namespace

// Polls once per frame until the event's start passes, then refreshes the event from the server,
// redraws the hub and starts the end watches. While there is no event data it keeps waiting
// instead of ending, so it may be started before the data is set.
Step EventTopModalUI::UpdateReleaseTime() {
  bool countedDown = false;
  co_await NextFrame();
  while (true) {
    if (!eventData || !eventData->Data) {
      co_await NextFrame();
      continue;
    }
    if (eventData->Data->start.empty()) co_return;
    const TimeSpan left = eventData->Data->Start() - App::GameTimer::Now();
    // `countedDown` records that the start was still ahead at some point during this run, which
    // later tells a start that has just passed from one that was already over.
    if (left.TotalSeconds() > 0) {
      countedDown = true;
      const auto seconds = static_cast<long long>(left.TotalSeconds());
      // With 49 hours left, TotalDays is about 2.04 and the text counts 2 days. Below two days the
      // hours don't wrap at 24: 100000 seconds gives 27, 46 and 40.
      SetText(textCountdownNum.get(),
              left.TotalDays() >= kCountdownWholeDaysFrom
                  ? LocalizeManager::FormatPlural("EVENT_RELEASE_DATE",
                                                  static_cast<int>(left.TotalDays()))
                  : FormatList(LocalizeManager::Get("EVENT_RELEASE_TIME"),
                               {seconds / 3600, seconds / 60 % 60, seconds % 60}));
      co_await NextFrame();
      continue;
    }
    // A record still marked closed after its start goes on to the refresh even if no countdown
    // ran. One already open on the first look ends here, so showing a running event sends no
    // request.
    if (eventData->Data->is_open == 0)
      countedDown = true;
    else if (!countedDown)
      co_return;
    break;
  }
  // The start has passed while the hub is shown: the server says what is open now.
  LoadingManager::SetSimpleLoading(true, false, true);
  const auto request = New<Network::Api::QuestGetChapter>();
  co_await request->Send(false);
  LoadingManager::SetSimpleLoading(false);
  // The newer record must be taken before the redraw, or the hub would be drawn from the old one.
  TakeRecordAnew();
  ReapplyDisplay();
  if (eventData && eventData->Data) StartEndWatches();
}

// Reads `eventData->Data` unchecked, so callers must test it first. Each old coroutine is stopped
// before its successor starts, which keeps a repeated call from leaving two copies running.
void EventTopModalUI::StartEndWatches() {
  coUpdateEventEndDateTime.Stop();
  coUpdateEventEndDateTime = StartCoroutine(CheckEventEndDate());
  if (eventData->Data->quest_id > 0 && IsExistHantData()) {
    coUpdateEventRewardEndDateTime.Stop();
    coUpdateEventRewardEndDateTime = StartCoroutine(CheckEventRewardEndDate());
  }
  isStartUpdateDateTime = true;
}

Step EventTopModalUI::CheckEventEndDate() {
  if (!eventData || !eventData->Data) co_return;
  // Decided before the waiting starts: an event already over and no longer in Release status only
  // gets its end display, while one that ends under watch, or whose status lags behind the clock,
  // is refreshed first.
  const bool wasRunning = (eventData->Data->End() - App::GameTimer::Now()).TotalSeconds() > 0 ||
                          eventData->Data->status == ToInt(EventStatus::Release);
  while (true) {
    // Tested again on each pass because the record can change or go away between frames.
    if (!eventData || !eventData->Data) co_return;
    if ((eventData->Data->End() - App::GameTimer::Now()).TotalSeconds() <= 0) break;
    co_await NextFrame();
  }
  if (!wasRunning) {
    SetEventEndAction();
    co_return;
  }
  LoadingManager::SetSimpleLoading(true, false, true);
  const auto request = New<Network::Api::QuestGetChapter>();
  co_await request->Send(Network::QueueType::Less);
  LoadingManager::SetSimpleLoading(false);
  if (TakeRecordAnew()) SetRankingInfo();
  SetEventEndAction();
}

Step EventTopModalUI::CheckEventRewardEndDate() {
  while (true) {
    if (!eventData || !eventData->Data || !IsExistHantData()) co_return;
    if ((eventData->Hunt()->RewardEnd() - App::GameTimer::Now()).TotalSeconds() <= 0) break;
    co_await NextFrame();
  }
  // The watch can be restarted after the term has ended; this flag keeps a restart from opening a
  // second dialog.
  if (bOpenExpire) co_return;
  bOpenExpire = true;
  // Its button leads home once the dialog has closed.
  Ref<Modal::ModalCommon> dialog;
  dialog = Modal::ModalManager::Open1Button(
      Modal::Size::S, "", LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_TEXT"),
      LocalizeManager::Get("REWARD_CONFIRM_MODAL_CAN_BROWSE_TERM_EXCESS_OKBUTTON_TEXT"),
      {this, [this] { StartCoroutine(CloseAttentionModal()); }});
  attentionModal = dialog;
  if (dialog) dialog->IsAutoFinish = false;
}

Step EventTopModalUI::CloseAttentionModal() {
  // Emptying the field before the first wait makes a second press find nothing, so the way home is
  // started once.
  const Ref<Modal::ModalCommon> dialog = std::exchange(attentionModal, nullptr);
  if (!dialog) co_return;
  co_await dialog->Finish();
  if (dialog) Destroy(dialog->gameObject());
  StartCoroutine(ToHome());
}

// Has no exit of its own: after the boost ends it keeps the boost display hidden each frame until
// the coroutine is stopped.
Step EventTopModalUI::UpdateHantLimitBoostTime() {
  while (true) {
    const TimeSpan left = endLimitHantBoostTime - App::GameTimer::Now();
    if (left.TotalSeconds() <= 0) {
      UIBase::SetActive(hantLimitBoostUI, false);
    } else {
      for (const Ref<Text>& text : eventLimitDateText)
        SetText(text, BaseIconUI::LeftTimeText(left));
    }
    co_await NextFrame();
  }
}

void EventTopModalUI::PauseUpdateEventRewardEndDateTime() { coUpdateEventRewardEndDateTime.Stop(); }

void EventTopModalUI::ResumeUpdateEventRewardEndDateTime() {
  // Without this flag the end watches haven't been started yet, so there is nothing to resume.
  if (!isStartUpdateDateTime) return;
  coUpdateEventRewardEndDateTime.Stop();
  coUpdateEventRewardEndDateTime = StartCoroutine(CheckEventRewardEndDate());
}

void EventTopModalUI::RestartWatches() {
  coUpdateReleaseTime.Stop();
  coUpdateReleaseTime = StartCoroutine(UpdateReleaseTime());
  // The start watch above copes with absent data, but the others are restarted only with data and
  // after a first start.
  if (!eventData || !eventData->Data || !isStartUpdateDateTime) return;
  if (coUpdateEventEndDateTime) {
    coUpdateEventEndDateTime.Stop();
    coUpdateEventEndDateTime = StartCoroutine(CheckEventEndDate());
  }
  if (coUpdateEventRewardEndDateTime) ResumeUpdateEventRewardEndDateTime();
  if (isStartUpdateLimitHantBoostDateTime) {
    coUpdateLimitHantBoostEndDateTime.Stop();
    coUpdateLimitHantBoostEndDateTime = StartCoroutine(UpdateHantLimitBoostTime());
  }
}

}  // namespace TAVRO::SceneQuest::UI::Event

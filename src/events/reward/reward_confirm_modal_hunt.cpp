// The hunt-reward tab of the reward dialog: its pages, the rows of the page shown, the scroll to
// the next goal, and the claim of everything reachable.
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/events/event_data_manager.h"
#include "events/entry.h"
#include "events/hub/page_view.h"
#include "events/reward/hant_reward_info_ui.h"
#include "events/reward/hunt_reward_claim.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using Localize::LocalizeManager;

// AutoScroll uses this normalized position when the next goal is the first reward, which needs no
// offset worked out.
constexpr float kScrollTop = 1;
// Stands for a height that could not be read. AutoScroll tests for exactly this value and leaves
// the list where it is.
constexpr float kNoHeight = -1;

}  // namespace

// Must run before the tab title is set, because the title of a looping event prints the page
// number taken here.
void RewardConfirmModalUI::InitHantRewardPageInfo() {
  if (!eventData || !eventData->Hunt()) return;
  nowActiveHantRewardPageNo = eventData->NowPageNo();
  SetAllHantRewardPageButton();
}

void RewardConfirmModalUI::SetAllHantRewardPageButton() {
  if (!hantRewardPageView || !eventData) return;
  const int last = eventData->MaxPageNo();
  // Pages count from 1. With a last page of 3, page 1 gets false and true, page 2 gets true twice,
  // and page 3 gets true and false. The two page handlers step the number without a range check of
  // their own, so these flags are what bounds it.
  hantRewardPageView->SetLeftButton(nowActiveHantRewardPageNo > 1);
  hantRewardPageView->SetRightButton(nowActiveHantRewardPageNo < last);
  hantRewardPageView->SetText(
      FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_HANT_REWARD_PAGE"),
                 {nowActiveHantRewardPageNo, last}));
}

void RewardConfirmModalUI::OnLeftHantRewardPageButton() {
  if (!hantRewardPageView || !eventData || !eventData->Hunt()) return;
  --nowActiveHantRewardPageNo;
  OnCommonHantRewardPageButton();
}

void RewardConfirmModalUI::OnRightHantRewardPageButton() {
  if (!hantRewardPageView || !eventData || !eventData->Hunt()) return;
  ++nowActiveHantRewardPageNo;
  OnCommonHantRewardPageButton();
}

// Both page buttons end here once the number has changed. The old rows must be cleared before the
// new ones are asked for, since CreateHantRewardContents returns at once while any row is left.
// Passing a real page number also gets the call past the same-tab test in
// CreateScrollViewContents.
void RewardConfirmModalUI::OnCommonHantRewardPageButton() {
  SetAllHantRewardPageButton();
  SetInteractableAllReceiptButton();
  SetTextTabTitle(TabType::HantReward);
  ClearScrollViewContents(TabType::HantReward);
  StartCoroutine(CreateScrollViewContents(TabType::HantReward, nowActiveHantRewardPageNo));
}

Step RewardConfirmModalUI::CreateHantRewardContents(int page_no) {
  if (!eventData || !eventData->Data || !eventData->Hunt() || !hantRewardScrollViewRect ||
      !hantRewardInfoPrefab || !hantRewardInfoUIs.empty())
    co_return;
  const auto pages = eventData->Hunt()->reward;
  if (pages.IsNull() || pages.empty()) co_return;
  // A page of -1 asks for the event's current page, the same value InitHantRewardPageInfo shows.
  const int page = page_no == -1 ? eventData->NowPageNo() : page_no;
  const auto rewards = eventData->GetHantRewards(page);
  if (!rewards || rewards->page_reward.IsNull()) co_return;
  const Ref<RewardConfirmModalUI> self = this;
  const Ref<Transform> content = hantRewardScrollViewRect->content;
  for (const auto& reward : rewards->page_reward) {
    const Ref<HantRewardInfoUI> row =
        Instantiate(Ref<HantRewardInfoUI>(hantRewardInfoPrefab.get()), content);
    if (!row) continue;
    SetActive(row->gameObject(), true);
    // Each row is named for its reward, so that it can be found among its like.
    if (reward) row->gameObject()->name = Format("HantReward{0}", reward->hunt_event_reward_id);
    row->pauseUpdateEventRewardEndDateTimeAction = {
        this, &RewardConfirmModalUI::PauseUpdateEventRewardEndDateTime};
    row->resumeUpdateEventRewardEndDateTimeAction = {
        this, &RewardConfirmModalUI::ResumeUpdateEventRewardEndDateTime};
    // The callback lets a row have the claim-all button worked out again from the event data.
    row->Initialize(eventData->EventId(), reward, eventData->NowHantPoint(),
                    {this, [this] { SetInteractableAllReceiptButton(); }}, page, badgeEvent,
                    hantIconTex, isRevivalNotOpen);
    hantRewardInfoUIs.push_back(row);
  }
  // AutoScroll limits its offset by the content's height, which takes in the new rows only once
  // the layout has run. The dialog can be destroyed during this wait.
  co_await NextFrame();
  if (!self) co_return;
  // The height comes from the prefab, so the offset assumes rows of equal height.
  const Ref<Transform> rect = hantRewardInfoPrefab->transform();
  const float height = rect ? rect->rect().height : kNoHeight;
  if (const auto next = eventData->GetNextHantRewardData(page)) AutoScroll(next->rewardNum, height);
}

// Brings the row with the 1-based number rewardNum to the top of the view. With a spacing of 10
// and a height of 120, reward 4 gives (10 + 120) * 3 = 390, the space taken by the three rows
// above it.
void RewardConfirmModalUI::AutoScroll(int rewardNum, float hantRewardInfoUI_Height) {
  if (!hantRewardScrollViewRect || !hantRewardScrollViewRect->content) return;
  // Leftover inertia would otherwise carry the list away from the position set below.
  hantRewardScrollViewRect->StopMovement();
  if (rewardNum < 2) {
    hantRewardScrollViewRect->SetVerticalNormalizedPosition(kScrollTop);
    return;
  }
  if (hantRewardInfoUI_Height == kNoHeight) return;
  const Ref<Transform> content = hantRewardScrollViewRect->content;
  const auto layout = content->gameObject()->GetComponent<VerticalLayoutGroup>();
  const float spacing = layout ? layout->spacing : 0;
  const float wanted = (spacing + hantRewardInfoUI_Height) * static_cast<float>(rewardNum - 1);
  content->anchoredPosition.y = std::clamp(wanted, 0.0f, content->rect().height);
}

void RewardConfirmModalUI::SetInteractableAllReceiptButton() {
  if (!eventData) return;
  // A rerun that has not opened counts as nothing to claim, whatever the event data holds.
  const int count = isRevivalNotOpen ? 0 : eventData->AllCanGetHantRewardNum();
  SetInteractableAllReceiptButton(count > 0);
}

void RewardConfirmModalUI::SetInteractableAllReceiptButton(bool active) {
  SetButtonInteractable(allReceiptButton.get(), active);
  SetActiveListObj(allReceiptButtonDisabledObjs, !active);
}

void RewardConfirmModalUI::OnAllReceiptButton() { StartCoroutine(AllHantRewardReceipt()); }

Step RewardConfirmModalUI::AllHantRewardReceipt() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  if (!eventData || hantRewardInfoUIs.empty()) co_return;
  // The store may hold a newer copy of the event than the one the dialog opened with: claims read
  // from the older one would ask again for rewards already taken.
  if (const auto fresh = Data::EventDataManager::GetByEventID(eventData->EventId()))
    eventData = fresh;
  const auto claims = eventData->CanGetAllHantReward();
  if (claims.empty()) co_return;
  // Claims carry their own page numbers, while rows exist for the page shown alone, so the rows to
  // mark are gathered separately.
  std::vector<Ref<HantRewardInfoUI>> rows;
  for (const Ref<HantRewardInfoUI>& row : hantRewardInfoUIs) {
    if (row && row->CanGetRewardID() > 0) rows.push_back(row);
  }
  const Ref<RewardConfirmModalUI> self = this;
  const bool granted = co_await ClaimHuntRewards(claims);
  // Without a grant neither the store nor the rows are changed, so the rewards stay claimable.
  if (!self || !granted) co_return;
  const int id = eventData->EventId();
  for (const auto& claim : claims)
    Data::EventDataManager::SetHantItemIsGet(id, claim.page_no, claim.reward_id, 1);
  for (const Ref<HantRewardInfoUI>& row : rows) {
    // The player may have turned the page while the claim was under way, which destroys the
    // gathered rows.
    if (!row) continue;
    row->UpdateIsGet(1);
    row->SetStatusReceiptButton(1, false);
    row->CardGetEventTracking();
  }
  SetInteractableAllReceiptButton(false);
  EventTopModalSetting::UpdateBadgeInfo();
  if (badgeEvent) badgeEvent();
  Common::ToastCommonManager::SetToastCommon(
      LocalizeManager::Get("REWARD_CONFIRM_MODAL_RECEIPT_ALL_TEXT"));
}

}  // namespace TAVRO::SceneQuest::UI::Event

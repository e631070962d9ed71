// The ranking-reward and box-gacha tabs of the reward dialog.
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/text/text_button.h"
#include "events/entry.h"
#include "events/reward/box_gacha_ui.h"
#include "events/reward/ranking_reward_info_ui.h"
#include "events/reward/reward_confirm_modal_ui.h"
#include "gacha/entry.h"
#include "home/icons/badge_num_icon.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneQuest::UI::Event {
namespace {

using Localize::LocalizeManager;
using Network::EventStatus;

/// A range with this many prizes or more takes the wide row.
constexpr int kWideRowPrizes = 5;

}  // namespace

// Fills the list once. Coming back to the tab finds the rows still there and returns early, so the
// rank and the event status they show are those of the first visit.
Step RewardConfirmModalUI::CreateRankingRewardContents() {
  if (!eventData || !eventData->Data || !eventData->Data->ranking || !rankingRewardScrollViewRect ||
      !rankingRewardInfoUIs.empty())
    co_return;
  const auto& rewards = eventData->Data->ranking->reward;
  if (rewards.IsNull() || rewards.empty()) co_return;
  const bool isEndEvent = eventData->EventStatus() == EventStatus::Close;
  const bool isJoinEvent = IsJoined();
  const int nowRank = eventData->NowRank();
  const Ref<Transform> content = rankingRewardScrollViewRect->content;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    // Four prizes take rankingRewardInfoPrefab and five take rankingRewardInfoPrefab2. If the
    // chosen prefab is not set, the range is left out rather than drawn with the other one.
    const bool wide = RankingRewardInfoUI::PrizeCount(*reward) >= kWideRowPrizes;
    const Ref<RankingRewardInfoUI> prefab =
        wide ? rankingRewardInfoPrefab2.get() : rankingRewardInfoPrefab.get();
    if (!prefab) continue;
    const Ref<RankingRewardInfoUI> row = Instantiate(prefab, content);
    if (!row) continue;
    SetActive(row->gameObject(), true);
    // Before Initialize: the prize icons take the two actions as they are made.
    row->pauseUpdateEventRewardEndDateTimeAction = {
        this, &RewardConfirmModalUI::PauseUpdateEventRewardEndDateTime};
    row->resumeUpdateEventRewardEndDateTimeAction = {
        this, &RewardConfirmModalUI::ResumeUpdateEventRewardEndDateTime};
    row->Initialize(reward, nowRank, isEndEvent, isJoinEvent);
    rankingRewardInfoUIs.push_back(row);
  }
}

// Needs eventData to be set, since the status is read without a test; Initialize calls this only
// after checking it. The tab itself is shown in either case, and only the button that leads to the
// box gacha depends on the status or on a revival.
void RewardConfirmModalUI::SetBoxGachaSettings(bool bRevival) {
  if (boxGachaToggle) SetActive(boxGachaToggle->gameObject(), true);
  if (!buttonBoxGacha) return;
  if (!bRevival && eventData->EventStatus() != EventStatus::Release) {
    SetActive(buttonBoxGacha->gameObject(), false);
    return;
  }
  SetActive(buttonBoxGacha->gameObject(), true);
  buttonBoxGacha->Init(LocalizeManager::Get("REWARD_CONFIRM_MODAL_BOXGACHA_GO_BUTTON"),
                       {this, &RewardConfirmModalUI::OnBoxGachaGo});
  SetBoxGachaBadge();
}

// Without box gacha data the count is 0, which hides the badge. SetModalActive calls this again
// when the dialog comes back into view, as draws may have changed the count.
void RewardConfirmModalUI::SetBoxGachaBadge() {
  if (!boxGachaBadgeNum) return;
  const int count = boxGachaData ? boxGachaData->GetExecutableCount() : 0;
  boxGachaBadgeNum->SetBadgeNum(count);
  SetActive(boxGachaBadgeNum.get(), count > 0);
}

void RewardConfirmModalUI::OnBoxGachaGo() {
  if (OrbisUtil::Scene::SceneManager::CurrentSceneId() == SceneId::SceneQuest)
    SceneBoxGacha::SceneBoxGacha::SetBackToEvent();
  const auto& record = boxGachaData ? boxGachaData->Data : nullptr;
  SceneBoxGacha::SceneBoxGacha::PlayBoxGachaScene(eventData ? eventData->EventId() : 0,
                                                  record ? record->box_gacha_id : 0);
  // With no hub modal present the dialog closes itself in the usual way. Otherwise bChangeScene is
  // left set for SetModalActive to act on.
  if (!EventTopModalSetting::CurrentModalInstance()) {
    StartCoroutine(CloseModal());
    return;
  }
  // The hub hides as the box gacha comes up, and takes the dialog down with it.
  bChangeScene = true;
}

// Matches toggles to the record's list by index. The toggles are muted while their first state is
// set, and the sound is given back in a second pass at the end.
void RewardConfirmModalUI::SetBoxGachaTabs() {
  const auto& record = boxGachaData ? boxGachaData->Data : nullptr;
  if (!record || record->list.IsNull() || toggleBoxGachas.empty()) return;
  const size_t rows = record->list.size();
  for (size_t i = 0; i < toggleBoxGachas.size(); ++i) {
    const Ref<Common::Tab::TabToggle>& tab = toggleBoxGachas[i];
    if (!tab) continue;
    // With a list of two and four toggles, the toggles at index 2 and 3 are hidden.
    if (i >= rows || !record->list[i]) {
      SetActive(tab->gameObject(), false);
      continue;
    }
    const int id = record->list[i]->box_gacha_id;
    tab->SetTabText(LocalizeManager::Get(Format("BOXGACHA_TYPE_{0}", static_cast<int>(i))));
    SetActive(tab->gameObject(), true);
    tab->IsMuteSe = true;
    // In place before SetIsOn below, so a change reported by that call already reaches
    // OnChangeGacha. The id is captured by value, so the handler does not go back to the record
    // for it.
    tab->OnToggleChange = {this, [this, i, id](bool on) {
                             const Ref<Common::Tab::TabToggle>& changed = toggleBoxGachas[i];
                             if (changed) changed->SetIsInteractable(!on);
                             if (on) OnChangeGacha(id);
                           }};
    // An id of 0 names no current box gacha, and the toggles then keep the state they had.
    if (record->box_gacha_id != 0) tab->SetIsOn(id == record->box_gacha_id);
    // The selected tab cannot be tapped again, the same rule the handler keeps on later changes.
    tab->SetIsInteractable(!tab->IsOn());
  }
  for (const Ref<Common::Tab::TabToggle>& tab : toggleBoxGachas) {
    if (tab) tab->IsMuteSe = false;
  }
}

// The id is kept so that UpdateViewForBoxGacha and a later return to the tab draw the same box
// gacha again.
void RewardConfirmModalUI::OnChangeGacha(int boxGachaId) {
  currentBoxGachaId = boxGachaId;
  if (boxGachaObj) boxGachaObj->CreateContents(boxGachaData, currentBoxGachaId);
}

void RewardConfirmModalUI::UpdateViewForBoxGacha() {
  // Another tab needs no redraw now, because CreateScrollViewContents draws the box gacha when its
  // tab is chosen.
  if (nowActiveTabType == TabType::BoxGacha && boxGachaObj)
    boxGachaObj->CreateContents(boxGachaData, currentBoxGachaId);
}

}  // namespace TAVRO::SceneQuest::UI::Event

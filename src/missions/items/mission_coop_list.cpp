/*
 * Shows a cooperation mission as a gauge over its tiers, a total and a row of rewards for each
 * shown tier. `MissionCoopList::CreateView` stores the data, rebuilds the rows from the template
 * and then calls `SetSlider` and `SetTotal`, which read the stored data. A tap on a row's claim
 * button travels up as an order id, through the row's `OnGet` to the list's. Closing the event
 * changes the challenge button and the join text and leaves the rows alone.
 */
#include "missions/items/mission_coop_list.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"
#include "missions/items/mission_reward_item_ui.h"
#include "missions/mission_types.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

/// The tier number's colour by the order's state.
const Color kTierInProgress{118 / 255.f, 63 / 255.f, 140 / 255.f, 1};
const Color kTierAchieved{255 / 255.f, 0, 176 / 255.f, 1};
const Color kTierReceived{0, 180 / 255.f, 146 / 255.f, 1};

}  // namespace

COMPONENT(MissionCoopListItem)
COMPONENT(MissionCoopList)

float CoopGaugeValue(std::vector<int64_t> needs, int64_t progress, float max) {
  // The copy is sorted here, so callers may pass the needs in list order. With needs 100, 300 and
  // 600 and a count of 150, the first need above the count is 300 at index 1, so the result is 1 +
  // 50/200 = 1.25; a count of exactly 300 gives 2. An empty ladder gives `max`.
  std::ranges::sort(needs);
  const auto next = std::ranges::find_if(needs, [&](int64_t need) { return need > progress; });
  if (next == needs.end()) return max;
  const auto tier = next - needs.begin();
  // `previous` is at most the count and `*next` is above it, so for counts from zero up the
  // divisor below is positive, even when two tiers share a need.
  const int64_t previous = tier > 0 ? needs[tier - 1] : 0;
  return static_cast<float>(tier) +
         static_cast<float>(progress - previous) / static_cast<float>(*next - previous);
}

void MissionCoopListItem::Init(const Shared<MissionData>& data, bool bJoin) {
  SetItems(data);
  SetViews(data, bJoin);
  // The tap handler reads `orderId` and `OnGet` when it runs, so `CreateView` can attach `OnGet`
  // after this call.
  orderId = data && data->mission() ? data->mission()->order_id : 0;
  SetButtonListener(buttonGet, {this, [this] {
                                  if (OnGet) OnGet(orderId);
                                }});
}

void MissionCoopListItem::SetItems(const Shared<MissionData>& data) {
  for (const auto& slot : rewardItems) SetActive(slot, false);
  const auto order = data ? data->master_mission() : nullptr;
  if (!order) return;
  size_t next = 0;
  // Slots fill in a fixed order: card, experience, items, collections. `take` gives null once none
  // is left and the reward is dropped: with three slots, a card, experience and two items lose the
  // second item.
  const auto take = [&]() -> Ref<MissionRewardItemUI> {
    if (next >= rewardItems.size()) return nullptr;
    SetActive(rewardItems[next], true);
    return rewardItems[next++];
  };
  if (order->card_id >= 1 &&
      (order->card_type == kCharacterCard || order->card_type == kMemoryCard))
    if (const auto slot = take()) slot->SetCard(order->card_id, order->card_type, 1);
  if (order->reward_rp >= 1)
    if (const auto slot = take()) slot->SetExp(order->reward_rp);
  for (const auto& reward : order->reward_item) {
    // An empty entry takes no slot, so it leaves no gap in the row.
    const auto slot = reward ? take() : nullptr;
    if (!slot) continue;
    // Nothing here waits for the icons, so the load callback does nothing.
    slot->Set(*reward, {this, [] {}}, false);
  }
  for (const auto& reward : order->reward_collection) {
    if (const auto slot = reward ? take() : nullptr) slot->SetCollection(reward->collection_id);
  }
}

void MissionCoopListItem::SetViews(const Shared<MissionData>& data, bool bJoin) {
  const auto order = data ? data->master_mission() : nullptr;
  SetText(textBorderNum, Format("{0:#,0}", order ? order->need_value : 0));
  // An order without the player's state counts as in progress.
  const int status = data && data->mission() ? data->mission()->mission_status : kInProgress;
  // Before the player joins, a tier looks in progress whatever its stored state, so no claim
  // button shows.
  if (!bJoin) {
    SetActive(goNotClear, true);
    SetActive(goPresentButton, false);
    SetActive(goClear, false);
    SetColor(textBorderNum, kTierInProgress);
    return;
  }
  SetActive(goNotClear, status == kInProgress);
  SetActive(goPresentButton, status == kAchieved);
  SetActive(goClear, status == kReceived);
  // A state outside the three keeps the colour it had.
  if (status == kInProgress) SetColor(textBorderNum, kTierInProgress);
  if (status == kAchieved) SetColor(textBorderNum, kTierAchieved);
  if (status == kReceived) SetColor(textBorderNum, kTierReceived);
}

void MissionCoopList::Init(const Shared<MissionDataList>& data) {
  missionData = data;
  SetText(textSubtitle, LocalizeManager::Get("MISSION_COOP_ACHIEVE_TITLE"));
  const auto master = data ? data->master_mission() : nullptr;
  SetText(textMissionInfo, master ? master->detail : "");
  SetText(textBeforeJoin, LocalizeManager::Get("MISSION_COOP_BEFORE_JOIN_1"));
  if (buttonChallenge) {
    buttonChallenge->Init(LocalizeManager::Get("MISSION_COOP_CHALLENGE_BUTTON"),
                          {this,
                           [this] {
                             if (OnChallenge) OnChallenge();
                           }},
                          false);
  }
}

void MissionCoopList::CreateView(const Shared<MissionDataList>& data) {
  missionData = data;
  const auto& list = data ? data->missionList : nullptr;
  const bool joined = list && list->is_join != 0;
  // `items` is emptied before the old rows are destroyed, so the member does not hold them while
  // they go.
  for (const auto& item : std::exchange(items, {})) {
    if (item) Destroy(item->gameObject());
  }
  SetActive(itemPrefab, false);
  const auto* datas = data ? data->missionDatas() : nullptr;
  // The cap applies to the rows alone: a ladder of seven tiers shows five rows, while its gauge
  // still runs to 7.
  for (size_t i = 0; datas && i < datas->size() && i < kShownTiers; ++i) {
    const auto& order = (*datas)[i];
    const auto row = Instantiate(itemPrefab, itemPrefab->transform()->parent());
    SetActive(row, true);
    row->gameObject()->name = fmt::format("Tier{}", i + 1);
    row->Init(order, joined);
    row->OnGet = {this, [this](int orderId) {
                    if (OnGet) OnGet(orderId);
                  }};
    items.push_back(row);
  }
  // Both calls read `missionData`, so it has to be set before them.
  SetSlider();
  SetTotal();
  SetActive(goBeforeJoin, !joined);
  const auto master = data ? data->master_mission() : nullptr;
  const auto first = master && !master->access.empty() ? master->access[0] : nullptr;
  // The button still answers a tap when the place cannot be entered; the tap says so.
  if (buttonChallenge) buttonChallenge->SetActiveDisable(list && list->is_access_able == 0);
  SetActive(buttonChallenge, first && first->access_type > 0);
  SetJoinText(true);
}

void MissionCoopList::SetSlider() {
  const auto* datas = missionData ? missionData->missionDatas() : nullptr;
  if (!datas || datas->empty() || !sliderGauge || !missionData->missionList) return;
  std::vector<int64_t> needs;
  for (const auto& order : *datas) needs.push_back(order->master_mission()->need_value);
  // The gauge runs over the tiers, one unit a tier. Ladders differ in length: a range fixed in
  // the scene for one of them would fill the gauge wrongly for any other (full at the fifth of
  // seven tiers, say).
  sliderGauge->minValue = 0;
  sliderGauge->maxValue = static_cast<float>(needs.size());
  sliderGauge->SetValue(
      CoopGaugeValue(needs, missionData->missionList->progress_value, sliderGauge->maxValue));
}

void MissionCoopList::SetTotal() {
  const auto* datas = missionData ? missionData->missionDatas() : nullptr;
  const auto first = datas && !datas->empty() ? datas->front()->master_mission() : nullptr;
  const int64_t progress =
      missionData && missionData->missionList ? missionData->missionList->progress_value : 0;
  // The need of the list's first order is the goal here: if it is 1000, a count of 999 shows the
  // number and 1000 shows the completion text.
  const bool counting = first && first->need_value > 0 && progress < first->need_value;
  SetActive(textTotalNum, counting);
  SetActive(textComplete, !counting);
  if (counting) {
    SetText(textTotalNum, Format("{0:#,0}", progress));
  } else {
    SetText(textComplete, LocalizeManager::Get("MISSION_COOP_COMPLETE"));
  }
}

void MissionCoopList::SetJoinText(bool bEventOpen) {
  SetText(textBeforeJoin, LocalizeManager::Get(bEventOpen ? "MISSION_COOP_BEFORE_JOIN_1"
                                                          : "MISSION_COOP_BEFORE_JOIN_2"));
}

// `CreateView` ends by putting the open wording back, so a closed event needs this call again
// after a rebuild.
void MissionCoopList::SetEventClose() {
  SetChallengeButton(false);
  SetJoinText(false);
}

void MissionCoopList::SetChallengeButton(bool bEnable) {
  if (!buttonChallenge) return;
  buttonChallenge->SetIsEnable(bEnable);
  if (!animChallenge) return;
  if (bEnable) {
    animChallenge->Play();
  } else {
    // At rest on its first frame.
    animChallenge->Stop();
    animChallenge->Rewind();
    animChallenge->Sample();
  }
}

}  // namespace TAVRO::SceneMission

/*
 * Splits a daily mission's orders into two groups: ordinary orders become rows, and orders of type
 * kCountReward fill fixed slots that go with a gauge. CreateView counts the received ordinary
 * orders, gathers the thresholds of the count rewards, then sets the gauge and the number text
 * from both. A claim from a slot runs through GetMissionReward and GetProc, and GetAfterReload
 * rebuilds the view. The achieveNumReward lists run in parallel, one index per slot.
 */
#include "missions/screens/mission_screen_to_daily_ui.h"

#include "content/localize/localize_manager.h"
#include "engine/base/format.h"
#include "missions/items/mission_list_item_ui_base.h"
#include "missions/mission_types.h"
#include "net/api/mission.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneMission {
namespace {

using Localize::LocalizeManager;

constexpr int kCountReward = 3;

// An order with no progress record counts as in progress.
int StatusOf(const MissionDataController::MissionData& data) {
  return data.mission() ? data.mission()->mission_status : kInProgress;
}

bool IsCountReward(MissionDataController::MissionData& data) {
  return data.master_mission()->order_type == kCountReward;
}

// The slot lists can differ in length; an index past the end gives null instead of reading outside
// the vector.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, size_t index) {
  return index < list.size() ? list[index] : nullptr;
}

}  // namespace

COMPONENT(MissionScreenToDailyUI)

void MissionScreenToDailyUI::Init(Shared<MissionDataController> data, int tabId, int missionId,
                                  Action<> badgeAct, Action<> homeAct) {
  MissionScreenUIBase::Init(std::move(data), tabId, missionId, std::move(badgeAct),
                            std::move(homeAct));
  // A reply without the reset time would give a made-up hour; the text is then left as it was.
  const auto list = Network::ResponseCache::Get<Network::Api::InfoGetMissionList>();
  if (list && !list->server_time.login_base_time.empty()) {
    // H:mm writes the hour without a leading zero, so 05:00 local time appears as 5:00.
    SetText(infoText, Format(LocalizeManager::Get("MISSION_DAILY_INFO"),
                             list->server_time.LoginBaseTime().ToLocalTime().ToString("H:mm")));
  }
  SetText(ToatalTitleText, LocalizeManager::Get("MISSION_DAILY_NUM"));
  SetText(receiveAllBtnText, LocalizeManager::Get("MISSION_RECEIVE_ALL"));
  SetButtonListener(receiveAllBtn, {this, &MissionScreenToDailyUI::AllRewardGet});
}

void MissionScreenToDailyUI::GetAfterReload() {
  MissionScreenUIBase::GetAfterReload();
  CreateView();
}

// Turns the received count into a gauge position by interpolating between the entries of
// rateValueList. thresholds begins with 0 and has to ascend. With thresholds 0, 3, 5, positions 0,
// 0.5, 1 and 4 received, the second segment gives 0.5 + 1/2 * 0.5 = 0.75. An empty result tells
// the caller to leave the gauge as it is.
std::optional<float> MissionScreenToDailyUI::GaugeValue(const std::vector<int64_t>& thresholds,
                                                        int64_t received, int64_t top,
                                                        bool hasCountRewards) {
  if (received == top) return 1.0f;
  if (!hasCountRewards) return std::nullopt;
  float value = 0;
  for (size_t i = 0; i + 1 < thresholds.size(); ++i) {
    // More rewards than the gauge has positions: the segment's end position does not exist, and
    // reading it would fault before the gauge is set. The gauge stands full there.
    if (i + 1 >= rateValueList.size()) return 1.0f;
    const int64_t span = thresholds[i + 1] - thresholds[i];
    // A reward for a count of 0, or for the same count as the reward before it, makes an empty
    // segment: dividing by it would put an infinite or undefined value on the gauge, so the
    // gauge stays where the segments before left it.
    if (span > 0) {
      value = rateValueList[i] + static_cast<float>(received - thresholds[i]) /
                                     static_cast<float>(span) *
                                     (rateValueList[i + 1] - rateValueList[i]);
    }
    // Stops at the segment that holds the count; a later one would overwrite the value with one
    // extrapolated backwards.
    if (thresholds[i + 1] >= received) break;
  }
  return value;
}

void MissionScreenToDailyUI::CreateView() {
  if (!missionDataList()) return;
  MissionScreenUIBase::CreateView();
  DestroyItems();
  const auto* datas = missionDataList() ? missionDataList()->missionDatas() : nullptr;
  if (!datas) return;
  int64_t received = 0;
  int64_t dailyOrders = 0;
  for (const auto& data : *datas) {
    // Count rewards are left out, so claiming one doesn't push the count towards the next.
    if (IsCountReward(*data)) continue;
    ++dailyOrders;
    if (StatusOf(*data) == kReceived) ++received;
  }
  // The leading 0 gives the first count reward a segment to start from.
  std::vector<int64_t> thresholds = {0};
  int64_t top = 0;
  loadedList.clear();
  size_t slot = 0;
  for (const auto& data : *datas) {
    if (IsCountReward(*data)) {
      const int64_t need = data->master_mission()->need_value;
      top = std::max(top, need);
      thresholds.push_back(need);
      // slot advances for count rewards alone, so they fill the slots in list order wherever they
      // stand among the ordinary orders.
      ShowCountReward(slot++, data);
      continue;
    }
    const auto item = Instantiate(panelPrefab, RootObj);
    if (!item) continue;
    item->transform()->localScale = Vec3(1);
    item->gameObject()->name = fmt::format("Order{}", data->mission()->order_id);
    item->Init(data, GetAfterReloadAction(), returnHomeAct, AddLoading(), StopFunction(), false, 0,
               nullptr, false);
    SetActive(item, true);
  }
  const bool hasCountRewards = top != 0;
  // Without count rewards the text measures against the ordinary orders: 2 received out of 6 gives
  // 2 and 6.
  if (!hasCountRewards) top = dailyOrders;
  if (gauge) {
    gauge->maxValue = 1;
    if (const auto value = GaugeValue(thresholds, received, top, hasCountRewards))
      gauge->SetValue(*value);
  }
  SetText(ToatalNumText, Format(LocalizeManager::Get("MISSION_ACHIEVEMENT_RATE"), received, top));
  // Slots used by an earlier draw with more count rewards would otherwise stay visible.
  for (size_t unused = slot; unused < achieveNumRewardObj.size(); ++unused)
    SetActive(achieveNumRewardObj[unused], false);
  // Lit with nothing achieved, the button would offer a claim that does nothing.
  if (receiveAllBtn) receiveAllBtn->interactable = !AchievedOrders().empty();
  tabBadgeAct();
}

void MissionScreenToDailyUI::ShowCountReward(size_t slot, const Shared<MissionData>& data) {
  SetActive(At(achieveNumRewardObj, slot), true);
  // A slot without a button or animation entry is shown but not filled.
  if (slot >= achieveNumRewardBtn.size() || slot >= achieveNumRewardAnim.size()) return;
  const int status = StatusOf(*data);
  const auto& master = *data->master_mission();
  if (const auto anim = achieveNumRewardAnim[slot]) anim->SetEnabled(status != kReceived);
  const Ref<Button> button = achieveNumRewardBtn[slot];
  const Ref<GameObject> block = At(achieveNumRewardTabBlock, slot);
  // The status is read at the press, not at the draw; data and block are captured by value because
  // the listener outlives this call.
  SetButtonListener(button,
                    {this,
                     [this, data, block] {
                       if (StatusOf(*data) == kAchieved)
                         GetMissionReward(data->mission()->order_id, block);
                     }},
                    true);
  // Relies on the numeric order of the status values. Where the button shows for a received
  // reward, a press claims nothing, since the listener accepts kAchieved alone.
  SetActive(button, status > kInProgress);
  SetActive(At(achieveNumRewardOffObj, slot), status == kInProgress);
  SetActive(At(achieveNumRewardColorDisable, slot), status == kReceived);
  SetActive(At(achieveNumRewardPopDisable, slot), status == kReceived);
  SetActive(At(achieveNumRewardGetOffObj, slot), status != kReceived);
  // The slot has room for one count, so the first item's is shown; with no item both texts stay as
  // they were.
  if (!master.reward_item.empty() && master.reward_item[0]) {
    const std::string count =
        Format(LocalizeManager::Get("MISSION_REWARD_ITEM_NUM"), master.reward_item[0]->count);
    SetText(At(achieveNumRewardOnText, slot), count);
    SetText(At(achieveNumRewardOFFText, slot), count);
  }
  SetText(At(achieveNeedNumText, slot), Format(LocalizeManager::Get("MISSION_DAILY_NEED_NUM"),
                                               Format("{0:#,0}", master.need_value)));
}

void MissionScreenToDailyUI::GetMissionReward(int orderId, Ref<GameObject> tabBlock) {
  Common::ToastCommonManager::StartCoroutineByInstance(GetProc(orderId, std::move(tabBlock)));
}

Step MissionScreenToDailyUI::GetProc(int orderId, Ref<GameObject> tabBlock) {
  // The block stays up while the claim is awaited and comes down once it has ended.
  SetActive(tabBlock, true);
  co_await SceneMission::GetMissionReward(
      {orderId}, nullptr, GetAfterReloadAction(), nullptr,
      rewardModalPrefab ? Ref<GameObject>(rewardModalPrefab) : nullptr, false, nullptr);
  SetActive(tabBlock, false);
}

}  // namespace TAVRO::SceneMission

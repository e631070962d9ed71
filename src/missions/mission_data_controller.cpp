/*
 * Joins the server's mission records with the master tables and keeps an ordered list of shown
 * orders for each mission. Set merges a reply into the entries it already holds, so an order's
 * first status can outlast later replies until Reset drops the entries. The lists are built on
 * first use by missionDatas, through SetData, Place and Order; the getters walk a master tab's
 * missions and look the entries up by mission id. Only orders with a master row enter a list,
 * which lets sorting and slot matching read that row without a check.
 */
#include "missions/mission_data_controller.h"

#include <algorithm>
#include <array>

#include "core/time/game_timer.h"
#include "net/response_cache.h"

namespace TAVRO::SceneMission {
namespace {

using Network::ResponseCache;
using MissionData = MissionDataController::MissionData;

constexpr int kReceived = 2;
constexpr int kPanel = 1;
constexpr int kTotalCardReward = 5;
constexpr int kCooperation = 7;
/// Orders of this type are placed by `sort_no` and id alone.
constexpr int kUnrankedOrderType = 3;
/// A cooperation mission shows its orders of the largest need.
constexpr size_t kCooperationShown = 5;

// Turns a status into its place, smallest first: achieved (1) gives 1, in progress (0) gives 2,
// received (2) gives 3. A status outside 0 to 2 gives 10 and sorts behind them all.
int Rank(int status) {
  constexpr std::array<int, 3> kRanks = {2, 1, 3};
  return status >= 0 && status < static_cast<int>(kRanks.size()) ? kRanks[status] : 10;
}

int SortNo(MissionData& data) { return data.master_mission()->sort_no; }

/// Another shown order of the same slot (the same `sort_no`).
Shared<MissionData> PartnerOf(std::vector<Shared<MissionData>>& list, MissionData& data) {
  for (const auto& other : list) {
    if (other->mission()->order_id != data.mission()->order_id && SortNo(*other) == SortNo(data))
      return other;
  }
  return nullptr;
}

void Remove(std::vector<Shared<MissionData>>& list, const Shared<MissionData>& data) {
  std::erase(list, data);
}

}  // namespace

Shared<MissionDataController::MasterOrder> MissionData::master_mission() {
  // A found row is kept, so the scan is not repeated; a miss is not remembered and is looked up
  // again on the next call.
  if (master || !order) return master;
  for (const auto& tab : ResponseCache::Tables().master_mission.tab) {
    for (const auto& mission : tab->mission) {
      for (const auto& row : mission->order) {
        if (row->order_id == order->order_id) return master = row;
      }
    }
  }
  return nullptr;
}

int MissionData::firstStatus() {
  if (first == -1) first = Status();
  return first;
}

void MissionData::Set(Shared<Network::Response::Mission::List::Order> given) {
  order = std::move(given);
  if (first == -1) {
    first = order->mission_status;
  } else if (first == 0 && order->mission_status == 1) {
    // An order that becomes achieved moves up, but one going from 1 to 2 keeps 1, so a claimed
    // order stays where it was shown.
    first = 1;
  }
}

Shared<MissionDataController::MasterMissionRow>
MissionDataController::MissionDataList::master_mission() {
  if (master || !missionList) return master;
  for (const auto& tab : ResponseCache::Tables().master_mission.tab) {
    for (const auto& row : tab->mission) {
      if (row->mission_id == missionList->mission_id) return master = row;
    }
  }
  return nullptr;
}

std::vector<Shared<MissionData>>* MissionDataController::MissionDataList::missionDatas() {
  if (!datas) SetData();
  return datas ? &*datas : nullptr;
}

// Keeps a received order from sharing a slot with another one. If order 11 is received and order
// 12 arrives in progress with the same `sort_no`, 12 replaces 11 and inherits its first status, so
// it is sorted as 11 was. A received newcomer is dropped beside a partner that is not received;
// two unreceived orders both stay.
void MissionDataController::MissionDataList::Place(Shared<MissionData> data) {
  auto& list = *datas;
  const auto partner = PartnerOf(list, *data);
  if (partner && partner->Status() == kReceived) {
    data->SetFirstStatus(partner->firstStatus());
    Remove(list, partner);
    list.push_back(std::move(data));
  } else if (!partner || data->Status() != kReceived) {
    list.push_back(std::move(data));
  }
}

void MissionDataController::MissionDataList::Order() {
  auto& list = *datas;
  const auto master = master_mission();
  const int type = master ? master->mission_type : 0;
  if (type == kPanel || type == kTotalCardReward) return;
  if (type == kCooperation) {
    // Largest need first, ties in arrival order: needs of 10, 20, 30, 40, 50 and 60 leave 60 down
    // to 20.
    std::ranges::stable_sort(list, std::greater<>{},
                             [](const auto& data) { return data->master_mission()->need_value; });
    if (list.size() > kCooperationShown) list.resize(kCooperationShown);
    return;
  }
  // `sort` is no strict weak order once an order of type 3 meets ranked ones (it is placed by
  // number alone, they by status first), which a library sort may not be given. An insertion sort
  // moves an order before its neighbour only when `sort` says so, and so always ends the same way.
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i; j > 0 && sort(*list[j - 1], *list[j]) > 0; --j)
      std::swap(list[j - 1], list[j]);
  }
}

void MissionDataController::MissionDataList::SetData() {
  // Leaving `datas` unset instead of empty makes the next missionDatas call try again.
  if (!missionList || missionList->order.IsNull()) return;
  datas.emplace();
  for (const auto& order : missionList->order) {
    if (!order) continue;
    auto data = MakeShared<MissionData>(missionList->mission_id);
    data->Set(order);
    if (data->master_mission()) Place(std::move(data));
  }
  Order();
}

void MissionDataController::MissionDataList::AddSetData(const MissionDataList& other) {
  // Builds the list from the old record first, so that its first statuses are there to carry over;
  // `missionList` is replaced only at the end for that reason.
  if (!missionDatas()) datas.emplace();
  auto& list = *datas;
  if (other.missionList) {
    for (const auto& order : other.missionList->order) {
      if (!order) continue;
      const auto existing = std::ranges::find_if(
          list, [&](const auto& data) { return data->mission()->order_id == order->order_id; });
      if (existing == list.end()) {
        auto data = MakeShared<MissionData>(other.missionList->mission_id);
        data->Set(order);
        if (data->master_mission()) Place(std::move(data));
        continue;
      }
      // A copy of the pointer, since Remove may erase the element that `existing` points at.
      const Shared<MissionData> current = *existing;
      const auto partner = PartnerOf(list, *current);
      if (partner && partner->Status() == kReceived) {
        current->Set(order);
        current->SetFirstStatus(partner->firstStatus());
        Remove(list, partner);
      } else if (partner && order->mission_status == kReceived) {
        // The order just received leaves the slot to its partner and hands over its first status:
        // if that was 1, the partner is ranked among the achieved orders even while it is still in
        // progress.
        partner->SetFirstStatus(current->firstStatus());
        Remove(list, current);
      } else {
        current->Set(order);
      }
    }
  }
  Order();
  missionList = other.missionList;
}

int MissionDataController::MissionDataList::sort(MissionData& a, MissionData& b) {
  const bool ranked = a.master_mission()->order_type != kUnrankedOrderType &&
                      b.master_mission()->order_type != kUnrankedOrderType;
  if (ranked && a.firstStatus() != b.firstStatus()) {
    return Rank(a.firstStatus()) - Rank(b.firstStatus());
  }
  if (SortNo(a) != SortNo(b)) return SortNo(a) - SortNo(b);
  // The larger id wins: with 20 in `a` and 30 in `b` the result is 10, which puts `b` first.
  return b.mission()->order_id - a.mission()->order_id;
}

void MissionDataController::Set(const Shared<Network::Response::Mission>& record, bool isReset) {
  baseMission = record;
  // The copy shares its entries with `missions`, so AddSetData changes them in place. A null
  // record merges nothing but still leaves a list, perhaps an empty one, instead of an unset one.
  std::vector<Shared<MissionDataList>> working =
      missions.value_or(std::vector<Shared<MissionDataList>>{});
  if (record) {
    for (const auto& list : record->list) {
      if (!list) continue;
      MissionDataList entry(list);
      const auto same = std::ranges::find_if(working, [&](const auto& known) {
        return known->missionList && known->missionList->mission_id == list->mission_id;
      });
      if (same != working.end()) {
        (*same)->AddSetData(entry);
      } else {
        working.push_back(MakeShared<MissionDataList>(std::move(entry)));
      }
    }
  }
  if (isReset) {
    const DateTime now = App::GameTimer::Now();
    std::erase_if(working, [&](const auto& entry) {
      const auto& list = entry->missionList;
      // An entry without a closing time stays; one that closes exactly now goes.
      return list && !list->reward_close.empty() && list->RewardClose() <= now;
    });
  }
  missions = std::move(working);
}

void MissionDataController::SetTab(const Shared<Network::Response::MissionTab>& tab) {
  if (!tab) return;
  baseTab = tab;
  tabs = tab->list.ToVector();
}

void MissionDataController::Reset() {
  baseMission = nullptr;
  // Unset, not empty: GetMissionListByMissionID then answers with its empty entry, and the next
  // Set starts new entries with new first statuses. The tab list stays.
  missions.reset();
}

Shared<MissionDataController::MissionDataList> MissionDataController::GetMissionListByMissionID(
    int missionId) const {
  if (!missions) return MakeShared<MissionDataList>(nullptr);
  for (const auto& entry : *missions) {
    if (entry->missionList && entry->missionList->mission_id == missionId) return entry;
  }
  return nullptr;
}

Shared<Network::Response::MasterMission::Tab> MissionDataController::GetTab(int tabId) const {
  const auto tab = ResponseCache::Tables().GetMissionTab(tabId);
  if (!tab || tab->mission.IsNull()) return nullptr;
  // Until missions are set, the lookup answers with an empty entry for any id, so a tab with a
  // mission counts as held.
  const bool held = std::ranges::any_of(tab->mission, [&](const auto& master) {
    return master && GetMissionListByMissionID(master->mission_id);
  });
  return held ? tab : nullptr;
}

Shared<MissionDataController::MissionDataList> MissionDataController::GetMissionList(
    int tabId, int missionId) const {
  const auto tab = ResponseCache::Tables().GetMissionTab(tabId);
  if (!tab) return nullptr;
  for (const auto& master : tab->mission) {
    if (!master || (missionId != 0 && master->mission_id != missionId)) continue;
    const auto entry = GetMissionListByMissionID(master->mission_id);
    // Drops the empty entry too: it has no `missionList` and so no master row.
    if (!entry || !entry->master_mission()) continue;
    if (const auto* datas = entry->missionDatas(); datas && !datas->empty()) return entry;
  }
  return nullptr;
}

std::vector<Shared<MissionData>> MissionDataController::GetOrder(
    const Network::Response::MasterMission::Tab& tabData, int missionId, bool bBadge) const {
  std::vector<Shared<MissionData>> orders;
  if (!missions) return orders;
  for (const auto& master : tabData.mission) {
    if (missionId != 0 && master->mission_id != missionId) continue;
    const auto entry = GetMissionListByMissionID(master->mission_id);
    if (!entry || !entry->missionList) continue;
    if (bBadge && master->mission_type == kCooperation && entry->missionList->is_join == 0)
      continue;
    // The orders handed out are shared with the entry, so a later merge into them shows through.
    if (auto* datas = entry->missionDatas())
      orders.insert(orders.end(), datas->begin(), datas->end());
  }
  return orders;
}

}  // namespace TAVRO::SceneMission

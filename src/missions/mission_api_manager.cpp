/*
 * Fetches missions, claims their rewards and counts the badge, working on the cached server
 * responses and one shared MissionState. GetMissionData refreshes the tabs, shows the cached
 * missions and requests a new list when ListFetchOf finds a reason. GetReward and
 * InfoReceiveMissionTimeLimit send a claim and then write the outcome into the cached list, from
 * which GetMissionbadgeNum counts. The two notice fields are reset at the end of GetMissionData,
 * and the changed order ids are cleared by ListGet.
 */
#include "missions/mission_api_manager.h"

#include <algorithm>

#include "core/scene/restart.h"
#include "core/time/game_timer.h"
#include "data/quests/quest_clear_data_manager.h"
#include "missions/mission_data_controller.h"
#include "net/api/mission.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneMission {
namespace {

using Network::QueueType;
using Network::ResponseCache;
using Network::Response::MasterMission;
using Network::Response::Mission;
using Network::Response::MissionTab;
namespace Api = Network::Api;

constexpr int kEventTab = 2;
constexpr int kCooperationMission = 7;
// An order in this status is done but unclaimed; GetReward moves it on to 2, which takes it out of
// the badge count.
constexpr int kAchieved = 1;

struct MissionState {
  std::vector<int> noticeStartMissions;
  bool isNoticeMissionClear = false;
  // Orders claimed since the last ListGet; GetReward adds them before sending and withdraws them
  // if the claim fails.
  std::vector<int> changeOrderId;
  // Holds the first order id of each claim still under way, maintained by PendingClaim.
  std::vector<int> loadingOrderId;
  // Tabs updated later than this count as changed. At MinValue, any tab with a later date does.
  DateTime lastTabDate = DateTime::MinValue();
};

MissionState& State() { return Global<MissionState>(); }

bool InWindow(const TimeSpan& time, const Mission::TimeLimit& window) {
  // The start belongs to the window and the end does not: for 12:00 to 14:00, a time of 12:00 is
  // inside and 14:00 is outside.
  return window.StartTime().TimeOfDay() <= time && time < window.EndTime().TimeOfDay();
}

/// 1 while a free AP window of the day is open and its AP has not been collected in it today.
int TimeLimitBadge(const MissionTab& tabs, const Mission& mission) {
  const DateTime now = App::GameTimer::Now();
  const auto window = tabs.time_limit.Find(
      [&](const auto& entry) { return entry && InWindow(now.TimeOfDay(), *entry); });
  if (!window) return 0;
  const DateTime last =
      mission.time_limit_last_time.empty() ? DateTime() : mission.TimeLimitLastTime();
  // Both the day and the window must match. With windows at 12:00 to 14:00 and 18:00 to 20:00, a
  // claim at 12:30 gives 0 at 13:00 but 1 again at 18:00.
  const bool collected = last.Date() == now.Date() && InWindow(last.TimeOfDay(), *window);
  return collected ? 0 : 1;
}

// The master rows supply the mission type and the player's list supplies the order states, joined
// by mission id. Missions the player has no entry for add nothing.
int AchievedOrders(const MasterMission::Tab& tab, const Mission& mission) {
  int sum = 0;
  for (const auto& master : tab.mission) {
    if (!master) continue;
    const auto own = mission.list.Find(
        [&](const auto& entry) { return entry && entry->mission_id == master->mission_id; });
    if (!own || own->order.IsNull()) continue;
    // A cooperation mission the player has not joined adds nothing, whatever its orders say.
    if (master->mission_type == kCooperationMission && own->is_join == 0) continue;
    sum += static_cast<int>(std::ranges::count_if(
        own->order, [](const auto& order) { return order && order->mission_status == kAchieved; }));
  }
  return sum;
}

bool HasCooperationMission(int tabId) {
  const auto tab = ResponseCache::Tables().GetMissionTab(tabId);
  return tab && tab->mission.Find([](const auto& mission) {
    return mission && mission->mission_type == kCooperationMission;
  });
}

/// Whether the mission list must be fetched, and the newest tab date that the fetch covers.
std::pair<bool, DateTime> ListFetchOf(const MissionTab& tabs, bool bForceGetList) {
  // A forced fetch also puts the stored date back to MinValue, so the next unforced call sees
  // dated tabs as changed again.
  if (bForceGetList) return {true, DateTime::MinValue()};
  if (!ResponseCache::Get<Api::InfoGetMissionList>() || State().isNoticeMissionClear)
    return {true, App::GameTimer::Now()};
  bool changed = false;
  DateTime newest = DateTime::MinValue();
  for (const auto& entry : tabs.list) {
    if (!entry) continue;
    if (!entry->update_datetime.empty()) {
      // With a stored date of 10:00, a tab updated at 10:05 asks for a fetch and 10:05 becomes the
      // new date; the same tab then asks for nothing on the next call.
      changed = changed || State().lastTabDate < entry->UpdateDatetime();
      newest = std::max(newest, entry->UpdateDatetime());
    }
    // One listed tab with a cooperation mission is enough to fetch on each call, whatever its
    // update date.
    if (HasCooperationMission(entry->mission_tab_id)) {
      newest = std::max(newest, App::GameTimer::Now());
      changed = true;
    }
  }
  return {changed, newest};
}

void SetLoading(bool shown, bool tapBlock) {
  if (Common::Loading::LoadingManager::IsScreenCapVisible()) return;
  Common::Loading::LoadingManager::SetSimpleLoading(shown, false, tapBlock, false);
}

}  // namespace

RESET_ON_RESTART(MissionApi, [] { MissionApiManager::Reset(); })

std::vector<int>& MissionApiManager::NoticeStartMissions() { return State().noticeStartMissions; }
bool MissionApiManager::IsNoticeMissionClear() { return State().isNoticeMissionClear; }
void MissionApiManager::SetIsNoticeMissionClear(bool notice) {
  State().isNoticeMissionClear = notice;
}

// Adds up the AP window, the achieved orders and the new tabs. An open window, one tab with three
// achieved orders and one new tab with none give 1 + 3 + 1 = 5. If a needed response is not cached
// yet, the badge is 0.
int MissionApiManager::GetMissionbadgeNum() {
  const auto meta = ResponseCache::MetaGetData();
  const auto list = ResponseCache::Get<Api::InfoGetMissionList>();
  const auto tabs = ResponseCache::Get<Api::InfoGetMissionTabList>();
  if (!meta || !list || !list->mission || list->mission->list.IsNull() || !tabs ||
      !tabs->mission_tab) {
    return 0;
  }
  const auto& masterTabs = ResponseCache::Tables().master_mission.tab;
  if (masterTabs.IsNull()) return 0;
  const auto tutorialPart = Data::QuestClearDataManager::GetPartClearInfo(
      Data::MasterQuestDataManager::GetPartID_Tutorial23_20());
  // Without clear information for that part the player counts as past the tutorial, and event tabs
  // are included.
  const bool inTutorial = tutorialPart && tutorialPart->is_clear != 1;

  int num = TimeLimitBadge(*tabs->mission_tab, *list->mission);
  for (const auto& tab : masterTabs) {
    if (!tab || tab->mission.IsNull() || tab->mission.empty()) continue;
    if (tab->tab_type == kEventTab && inTutorial) continue;
    const int sum = AchievedOrders(*tab, *list->mission);
    // A tab adds either its achieved orders or 1 for being new, not both: a new tab with three
    // achieved orders adds 3.
    if (sum > 0) {
      num += sum;
    } else if (tabs->mission_tab->list.Find([&](const auto& entry) {
                 return entry && entry->mission_tab_id == tab->id && entry->is_new == 1;
               })) {
      ++num;
    }
  }
  return num;
}

std::vector<int>& MissionApiManager::changeOrderId() { return State().changeOrderId; }
const std::vector<int>& MissionApiManager::loadingOrderId() { return State().loadingOrderId; }
DateTime MissionApiManager::lastTabDate() { return State().lastTabDate; }

// Waits for the tab list but not for the mission list, so the step can end before the new missions
// arrive. didGetList runs only when a list was requested and its reply succeeded.
Step MissionApiManager::GetMissionData(Shared<MissionDataController> missionData,
                                       Action<> didGetList, [[maybe_unused]] bool bForceTabList,
                                       bool bForceGetList) {
  auto& state = State();
  auto tabRequest = New<Api::InfoGetMissionTabList>();
  co_await tabRequest->Send(QueueType::Less);
  const auto tabs = tabRequest->response_data->mission_tab;
  missionData->SetTab(tabs);
  // The cached missions go in first, so there is something to show while a newer list is on its
  // way.
  if (const auto cached = ResponseCache::Get<Api::InfoGetMissionList>();
      cached && cached->mission) {
    missionData->Reset();
    missionData->Set(cached->mission, false);
  }
  if (tabs && !tabs->list.IsNull()) {
    const auto [fetch, newest] = ListFetchOf(*tabs, bForceGetList);
    if (fetch) {
      // The marks compare with the previous lastTabDate, so this loop must run before the date is
      // replaced below.
      for (const auto& entry : missionData->missionTab()) {
        entry->IsNowUpdating =
            state.isNoticeMissionClear ||
            (!entry->update_datetime.empty() && state.lastTabDate < entry->UpdateDatetime());
      }
      auto listRequest = New<Api::InfoGetMissionList>();
      // Set before sending so the reply finds its handler. The handler holds missionData by shared
      // pointer, which keeps it alive even if the screen lets go of it.
      listRequest->OnRequestFinish = {kNoOwner,
                                      [missionData, didGetList](Ref<Network::Api::Base> finished) {
                                        // Without a usable reply the previous missions stay; the
                                        // marks go all the same.
                                        const auto reply = finished.As<Api::InfoGetMissionList>();
                                        if (reply && reply->Status == Network::Status::Success) {
                                          missionData->Reset();
                                          missionData->Set(reply->response_data->mission, false);
                                          if (didGetList) didGetList();
                                        }
                                        for (const auto& entry : missionData->missionTab())
                                          entry->IsNowUpdating = false;
                                      }};
      listRequest->Send(QueueType::Less);
      state.lastTabDate = newest;
    }
  }
  // ListFetchOf and the marking loop both read this flag, so it may be cleared only after them.
  state.isNoticeMissionClear = false;
  state.noticeStartMissions.clear();
}

Step MissionApiManager::ListGet() {
  SetLoading(true, true);
  co_await New<Api::InfoGetMissionList>()->Send(QueueType::Sync);
  SetLoading(false, true);
  // Cleared after the wait, so the changed ids remain readable while the list is being fetched.
  State().changeOrderId.clear();
}

namespace {

/// Keeps a claim's first order pending for as long as its step lives, however the step ends.
class PendingClaim {
 public:
  explicit PendingClaim(int orderId) : orderId(orderId) {
    auto& pending = State().loadingOrderId;
    pending.push_back(orderId);
    // The loading sign belongs to all pending claims together: if claims 10 and 20 overlap, 10
    // switches it on and it goes off when the last of the two ends.
    if (pending.size() == 1) SetLoading(true, false);
  }
  // A copy would take the same id out a second time and could end another claim's entry.
  PendingClaim(const PendingClaim&) = delete;
  PendingClaim& operator=(const PendingClaim&) = delete;
  ~PendingClaim() {
    auto& pending = State().loadingOrderId;
    const auto at = std::ranges::find(pending, orderId);
    if (at == pending.end()) return;
    // Removes a single entry, so if the same id is pending twice the other claim keeps its own.
    pending.erase(at);
    if (pending.empty()) SetLoading(false, false);
  }

 private:
  int orderId;
};

}  // namespace

// Needs at least one id, because the first one stands for the whole batch while pending. The ids
// are taken by value so that they live in the coroutine across the wait.
StepOf<Ref<Api::InfoReceiveMission>> MissionApiManager::GetReward(std::vector<int> orderIds) {
  auto& state = State();
  auto request = New<Api::InfoReceiveMission>();
  for (const int id : orderIds) {
    request->post_data.mission.push_back({id});
    state.changeOrderId.push_back(id);
  }
  {
    // The inner block ends the pending state as soon as the send is over, before the result is
    // examined.
    const PendingClaim pending(orderIds.front());
    co_await request->Send(QueueType::Sync);
  }
  if (request->Status != Network::Status::Success) {
    // Nothing was taken: the stamps must not play and the orders stay claimable.
    for (const int id : orderIds) {
      // Takes out one entry per id, leaving an entry that another claim added for the same order.
      if (const auto at = std::ranges::find(state.changeOrderId, id);
          at != state.changeOrderId.end())
        state.changeOrderId.erase(at);
    }
    co_return request;
  }
  // Changing the cached rows in place lets the badge drop at once without another list request.
  const auto cached = ResponseCache::Get<Api::InfoGetMissionList>();
  if (!cached || !cached->mission) co_return request;
  constexpr int kReceived = 2;
  for (const int id : orderIds) {
    for (const auto& mission : cached->mission->list) {
      const auto order =
          mission ? mission->order.Find([&](const auto& row) { return row && row->order_id == id; })
                  : nullptr;
      if (!order) continue;
      order->mission_status = kReceived;
      // An order is taken to belong to one mission, so the search stops at the first match.
      break;
    }
  }
  co_return request;
}

StepOf<Ref<Api::InfoReceiveMissionTimeLimit>> MissionApiManager::InfoReceiveMissionTimeLimit() {
  SetLoading(true, true);
  auto request = New<Api::InfoReceiveMissionTimeLimit>();
  co_await request->Send(QueueType::Sync);
  // Hidden before the status is checked, so a failed request does not leave the loading sign up.
  SetLoading(false, true);
  // Whatever the server answered, given or already taken, this window's claim is spent. A
  // request that never reached it spends nothing: marking the window claimed then would take
  // the player's AP reward away until tomorrow.
  if (request->Status != Network::Status::Success) co_return request;
  const auto cached = ResponseCache::Get<Api::InfoGetMissionList>();
  // This stamp is what TimeLimitBadge compares, so the badge for the current window goes to 0.
  if (cached && cached->mission) cached->mission->SetTimeLimitLastTime(App::GameTimer::Now());
  co_return request;
}

void MissionApiManager::InfoViewMission(const Shared<MissionTab::List>& tab) {
  if (!tab || tab->is_new == 0) return;
  auto request = New<Api::InfoViewMission>();
  request->post_data.mission_tab_id = tab->mission_tab_id;
  request->Send(QueueType::Sync);
  // Cleared locally without waiting for the reply: the tab's badge point goes at once, and viewing
  // it again sends no second request.
  tab->is_new = 0;
}

void MissionApiManager::Reset() {
  auto& state = State();
  state.noticeStartMissions.clear();
  state.isNoticeMissionClear = false;
  // Back at MinValue, the next GetMissionData treats dated tabs as changed instead of comparing
  // them with the previous session.
  state.lastTabDate = DateTime::MinValue();
}

}  // namespace TAVRO::SceneMission

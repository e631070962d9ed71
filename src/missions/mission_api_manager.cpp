#include "missions/mission_api_manager.h"

#include <algorithm>

#include "core/scene/restart.h"
#include "core/time/game_timer.h"
#include "data/quests/quest_clear_data_manager.h"
#include "net/api/mission.h"
#include "net/master/master_quest_data_manager.h"
#include "net/response_cache.h"

namespace TAVRO::SceneMission {
namespace {

using Network::ResponseCache;
using Network::Response::MasterMission;
using Network::Response::Mission;
using Network::Response::MissionTab;
namespace Api = Network::Api;

constexpr int kEventTab = 2;
constexpr int kCooperationMission = 7;
constexpr int kAchieved = 1;

struct MissionState {
  std::vector<int> noticeStartMissions;
  bool isNoticeMissionClear = false;
};

MissionState& State() { return Global<MissionState>(); }

bool InWindow(const TimeSpan& time, const Mission::TimeLimit& window) {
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
  const bool collected = last.Date() == now.Date() && InWindow(last.TimeOfDay(), *window);
  return collected ? 0 : 1;
}

int AchievedOrders(const MasterMission::Tab& tab, const Mission& mission) {
  int sum = 0;
  for (const auto& master : tab.mission) {
    if (!master) continue;
    const auto own = mission.list.Find(
        [&](const auto& entry) { return entry && entry->mission_id == master->mission_id; });
    if (!own || own->order.IsNull()) continue;
    if (master->mission_type == kCooperationMission && own->is_join == 0) continue;
    sum += static_cast<int>(std::ranges::count_if(
        own->order, [](const auto& order) { return order && order->mission_status == kAchieved; }));
  }
  return sum;
}

}  // namespace

RESET_ON_RESTART(MissionApi, [] { MissionApiManager::Reset(); })

std::vector<int>& MissionApiManager::NoticeStartMissions() { return State().noticeStartMissions; }
bool MissionApiManager::IsNoticeMissionClear() { return State().isNoticeMissionClear; }
void MissionApiManager::SetIsNoticeMissionClear(bool notice) {
  State().isNoticeMissionClear = notice;
}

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
  const bool inTutorial = tutorialPart && tutorialPart->is_clear != 1;

  int num = TimeLimitBadge(*tabs->mission_tab, *list->mission);
  for (const auto& tab : masterTabs) {
    if (!tab || tab->mission.IsNull() || tab->mission.empty()) continue;
    if (tab->tab_type == kEventTab && inTutorial) continue;
    const int sum = AchievedOrders(*tab, *list->mission);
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

void MissionApiManager::Reset() {
  auto& state = State();
  state.noticeStartMissions.clear();
  state.isNoticeMissionClear = false;
}

}  // namespace TAVRO::SceneMission

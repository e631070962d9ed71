// The player's missions: the master's orders with where the player stands on each. Dropping by the
// theatre is done by logging in; the rest wait for play that reports progress.
#include "devserver/api/operation.h"
#include "devserver/player/mission_claims.h"
#include "net/api/mission.h"

namespace devserver {
namespace {

using Orders = Response::Mission::List::Order;

/// An order of this type is done by the login that every session begins with.
constexpr int kLoginOrder = 1;
constexpr int kInProgress = 0;
constexpr int kAchieved = 1;
constexpr int kReceived = 2;
constexpr int kDailyTab = 3;

void FillMissionTab(Call& call, Response::MissionTab& record) {
  for (const auto& tab : call.master().master_mission.tab) {
    record.list.Add(MakeShared<Response::MissionTab::List>({.mission_tab_id = tab->id}));
  }
}
REGISTER(RecordSource, Supply<FillMissionTab>())

void FillMission(Call& call, Response::Mission& record) {
  for (const auto& tab : call.master().master_mission.tab) {
    for (const auto& master : tab->mission) {
      auto mission = MakeShared<Response::Mission::List>({.mission_id = master->mission_id});
      for (const auto& order : master->order) {
        const bool done = order->order_type == kLoginOrder;
        const bool taken = call.Get<MissionClaims>().IsTaken(order->order_id,
                                                             tab->tab_type == kDailyTab, call.now);
        mission->order.Add(
            MakeShared<Orders>({.order_id = order->order_id,
                                .progress_value = done ? static_cast<int>(order->need_value) : 0,
                                .mission_status = taken  ? kReceived
                                                  : done ? kAchieved
                                                         : kInProgress}));
      }
      record.list.Add(mission);
    }
  }
}
REGISTER(RecordSource, Supply<FillMission>())

}  // namespace
}  // namespace devserver

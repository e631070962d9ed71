// Taking the rewards of achieved mission orders, and telling the server that a tab was seen.
#include "devserver/api/operation.h"
#include "devserver/player/mission_claims.h"
#include "devserver/player/wallet.h"
#include "net/api/mission.h"

namespace devserver {
namespace {

using MasterOrder = Response::MasterMission::Tab::Mission::Order;

/// Only a login has been reported so far: the orders of that type are the achieved ones.
constexpr int kLoginOrderType = 1;
constexpr int kDailyTabType = 3;

struct FoundOrder {
  Shared<MasterOrder> order;
  bool daily = false;
};

FoundOrder MasterOrderOf(Call& call, int orderId) {
  for (const auto& tab : call.master().master_mission.tab) {
    for (const auto& mission : tab->mission) {
      for (const auto& order : mission->order) {
        if (order->order_id == orderId) return {order, tab->tab_type == kDailyTabType};
      }
    }
  }
  return {};
}

void ReceiveMission(CallOf<Api::InfoReceiveMission>& call) {
  Require(!call.body.mission.empty(), "no order named");
  auto& claims = call.Get<MissionClaims>();
  for (const auto& named : call.body.mission) {
    const FoundOrder found = MasterOrderOf(call, named.mission_order_id);
    Require(found.order != nullptr, "no such order");
    Require(found.order->order_type == kLoginOrderType, "the order is not achieved");
    Require(!claims.IsTaken(named.mission_order_id, found.daily, call.now),
            "the order's reward was taken");
    claims.Take(named.mission_order_id, call.now);
    for (const auto& reward : found.order->reward_item) {
      Grant(call, reward->item_id, reward->count);
      call.reply.mission_result->list.Add(MakeShared<Response::MissionResult::List>(
          {.item_id = reward->item_id, .get_count = reward->count}));
    }
  }
  call.reply.mission_result->is_ok = 1;
  call.KeepAsIs(call.reply.mission_result);
}
REGISTER(Operation, Serve<ReceiveMission>())

/// The sample's tabs carry no news, so seeing one changes nothing.
void ViewMission(CallOf<Api::InfoViewMission>& call) {
  Require(call.master().master_mission.tab.Find(
              [&](const auto& tab) { return tab->id == call.body.mission_tab_id; }) != nullptr,
          "no such tab");
}
REGISTER(Operation, Serve<ViewMission>())

}  // namespace
}  // namespace devserver

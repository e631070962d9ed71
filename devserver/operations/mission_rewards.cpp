// Taking the rewards of achieved mission orders.
#include "devserver/api/operation.h"
#include "devserver/operations/mission_progress.h"
#include "devserver/player/cards.h"
#include "devserver/player/collections.h"
#include "devserver/player/mission_claims.h"
#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "net/api/mission.h"

namespace devserver {
namespace {

using MissionResultRow = Response::MissionResult::List;

// The value StatusOf gives an order that has reached its goal and is not yet received; the two
// below are instead answers sent in `is_ok`.
constexpr int kOrderAchieved = 1;
constexpr int kClaimTaken = 1;
constexpr int kClaimTimeOver = 2;

/// The last order of its mission: its rewards close the mission and may get a dialog.
bool IsLastMissionOrder(const FoundOrder& found) {
  // The highest `sort_no` decides, not the place in the list: with 1, 3, 2 the order numbered 3 is
  // last. Orders that share the highest number all count as last.
  int lastSort = 0;
  for (const auto& order : found.mission->order) lastSort = std::max(lastSort, order->sort_no);
  return found.order->sort_no == lastSort;
}

// Adds a result row for each item, card and collection, all with the same `is_last`. RP gets no
// row, only a sum.
void GrantMissionOrder(CallOf<Api::InfoReceiveMission>& call, const FoundOrder& found) {
  auto& result = *call.reply.mission_result;
  const int last = IsLastMissionOrder(found) ? 1 : 0;
  const MasterOrder& order = *found.order;
  for (const auto& reward : order.reward_item) {
    Grant(call, reward->item_id, reward->count);
    result.list.Add(MakeShared<MissionResultRow>(
        {.item_id = reward->item_id, .get_count = reward->count, .is_last = last}));
  }
  if (order.card_id > 0) {
    // A card that was not gained still gets its row, marked as overlaid.
    const bool gained = GrantCard(call, order.card_id);
    result.list.Add(MakeShared<MissionResultRow>(
        {.card_result = MakeShared<Response::CardResult>(
             {.card_id = order.card_id,
              .card_type = order.card_type,
              .card_lv = 1,
              .result_type = ToInt(gained ? GachaResultType::Gain : GachaResultType::Overlaid)}),
         .is_last = last}));
  }
  for (const auto& collection : order.reward_collection) {
    GrantCollection(call, collection->collection_id);
    result.list.Add(MakeShared<MissionResultRow>(
        {.collection_id = collection->collection_id, .is_last = last}));
  }
  if (order.reward_rp > 0) {
    GainRp(call, order.reward_rp);
    // Added up over the request's orders: 10 and then 20 RP are told as 30.
    result.reward_rp += order.reward_rp;
  }
}

void ReceiveMission(CallOf<Api::InfoReceiveMission>& call) {
  Require(!call.body.mission.empty(), "no order named");
  auto& claims = call.Get<MissionClaims>();
  // Orders are collected first and granted in a second loop, so a refusal midway leaves nothing
  // taken or granted.
  std::vector<FoundOrder> orders;
  for (const auto& named : call.body.mission) {
    const FoundOrder found = FindMasterOrder(call, named.mission_order_id);
    // An unknown id comes back with a null mission too, so this must precede the claim period
    // check, which dereferences it.
    Require(found.order != nullptr, "no such order");
    // A mission whose claim period has ended gives nothing; the client says so.
    if (IsClaimOver(call, *found.mission)) {
      call.reply.mission_result->is_ok = kClaimTimeOver;
      call.KeepAsIs(call.reply.mission_result);
      return;
    }
    // Judged before this request takes any claim: an order that needs 3 received, with 2 taken
    // earlier, is not achieved by naming the third beside it.
    Require(StatusOf(call, found) == kOrderAchieved, "the order is not achieved or was received");
    orders.push_back(found);
  }
  for (const FoundOrder& found : orders) {
    claims.Take(found.order->order_id, call.now);
    GrantMissionOrder(call, found);
  }
  call.reply.mission_result->is_ok = kClaimTaken;
  call.KeepAsIs(call.reply.mission_result);
}
REGISTER(Operation, Serve<ReceiveMission>())

}  // namespace
}  // namespace devserver

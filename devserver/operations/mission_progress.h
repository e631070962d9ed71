// Where the player stands on each mission order, from the player's own documents.
#pragma once

#include <optional>

#include "devserver/api/call.h"

namespace devserver {

using MasterMissionTab = Response::MasterMission::Tab;
using MasterMission = MasterMissionTab::Mission;
using MasterOrder = MasterMission::Order;

/// What an order counts, by its `order_type`.
enum class OrderKind {
  Login = 1,           ///< The login that every session begins with.
  PartsCleared = 2,    ///< Quest parts cleared.
  OrdersReceived = 3,  ///< Other orders of the same mission whose rewards were taken.
  Draws = 4,           ///< Gacha draws, in single draws.
  PaidBought = 5,      ///< Paid currency bought.
  PaidSpent = 6,       ///< Paid currency spent.
  BondLevel = 7,       ///< The bond level reached with the mission's character.
  Cooperation = 8,     ///< Everyone's total of a cooperation mission.
  JobsDone = 9,        ///< Part-time jobs finished.
};

/// An order together with the mission and tab it belongs to.
struct FoundOrder {
  Shared<MasterMissionTab> tab;
  Shared<MasterMission> mission;
  Shared<MasterOrder> order;
};
FoundOrder FindMasterOrder(Call& call, int orderId);

/// A daily tab's orders start again every game day.
bool IsDaily(const MasterMissionTab& tab);
/// The player's count towards the order.
int64_t ProgressOf(Call& call, const FoundOrder& found);
/// 0 in progress, 1 achieved, 2 received.
int StatusOf(Call& call, const FoundOrder& found);

/// A cooperation mission's total, and whether the player took part.
int64_t CooperationTotal(Call& call, int missionId);
bool HasJoined(Call& call, int missionId);

/// When the mission came to the board, for one that came at a time of its own.
std::optional<DateTime> MissionOpenedAt(Call& call, int missionId);

/// The mission's claim period has ended.
bool IsClaimOver(Call& call, const MasterMission& mission);

}  // namespace devserver

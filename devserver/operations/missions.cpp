// The player's missions: the master's orders with where the player stands on each, counted from
// the player's documents: logins, quest clears, draws, paid currency, bonds, jobs done and
// everyone's total of a cooperation mission.
#include "devserver/api/operation.h"
#include "devserver/operations/mission_progress.h"
#include "devserver/player/gacha_draws.h"
#include "devserver/player/jobs.h"
#include "devserver/player/mission_claims.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "devserver/player/wallet.h"
#include "net/api/mission.h"

namespace devserver {
namespace {

using MissionOrders = Response::Mission::List::Order;

constexpr int kMissionDailyTab = 3;
constexpr int kMissionCooperation = 7;
constexpr int kOrderInProgress = 0;
constexpr int kOrderAchievedNow = 1;
constexpr int kOrderReceived = 2;

/// A row of the sample's server table of missions: when one closes, and everyone's total of a
/// cooperation mission with whether a veteran took part.
struct MissionSchedule {
  int mission_id = 0;
  /// Hours from the start of the game day, 0 for none; negative is past.
  int close_in_hours = 0;
  int reward_close_in_hours = 0;
  int64_t progress_value = 0;
  int joined = 0;
  int is_access_able = 1;
  /// When the mission came to the board; 0 for always there.
  int open_in_hours = 0;
  FIELDS(MissionSchedule, mission_id, close_in_hours, reward_close_in_hours, progress_value, joined,
         is_access_able, open_in_hours)
};

const MissionSchedule* ScheduleOf(Call& call, int missionId) {
  for (const auto& row : call.Table<MissionSchedule>("mission_schedule")) {
    if (row.mission_id == missionId) return &row;
  }
  return nullptr;
}

/// A time so many hours from the start of today's game day, which keeps replies of one day alike.
std::string MissionHoursAhead(Call& call, int hours) {
  return hours == 0 ? "" : StartOfGameDay(call.now).AddHours(hours).ToString();
}

/// The players who took part in a cooperation mission.
struct MissionCooperation {
  static constexpr std::string_view kDocument = "mission_cooperation";
  std::vector<int> joined;
  FIELDS(MissionCooperation, joined)
};

/// The veteran bought and spent paid currency during the events: some totals reached, some not,
/// and the first purchase total already received.
constexpr int64_t kVeteranPaidBought = 600;
constexpr int64_t kVeteranPaidSpent = 320;
constexpr int kVeteranReceivedChargeOrder = 500101;

void SeedVeteranMissions(Call& call) {
  if (!call.sample.isVeteran) return;
  call.Get<PaidCurrencyLedger>() = {.bought = kVeteranPaidBought, .spent = kVeteranPaidSpent};
  call.Get<MissionClaims>().Take(kVeteranReceivedChargeOrder, call.now);
  for (const auto& row : call.Table<MissionSchedule>("mission_schedule")) {
    if (row.joined != 0) call.Get<MissionCooperation>().joined.push_back(row.mission_id);
  }
}
REGISTER(Seed, SeedVeteranMissions)

int64_t MissionClearedParts(Call& call) {
  int64_t count = 0;
  for (const auto& part : call.Get<QuestProgress>().parts)
    if (part && part->is_clear == 1) ++count;
  return count;
}

int64_t MissionDraws(Call& call, bool today) {
  auto& draws = call.Get<GachaDraws>();
  if (!today) {
    int64_t count = 0;
    for (const auto& mode : draws.modes) count += mode ? mode->count : 0;
    return count;
  }
  const DateTime start = StartOfGameDay(call.now);
  int64_t count = 0;
  for (const auto& drawn : draws.history)
    if (drawn && ReadTime(drawn->date) >= start) ++count;
  return count;
}

int64_t ReceivedInMission(Call& call, const FoundOrder& found) {
  const auto& claims = call.Get<MissionClaims>();
  const bool daily = IsDaily(*found.tab);
  int64_t count = 0;
  for (const auto& other : found.mission->order) {
    if (other->order_type == ToInt(OrderKind::OrdersReceived)) continue;
    if (claims.IsTaken(other->order_id, daily, call.now)) ++count;
  }
  return count;
}

/// The targets of an order's way that are a quest part.
constexpr int kPartTarget = 2;
constexpr int kPartOrEventTarget = 14;
constexpr int kHardQuestTarget = 6;

using QuestPart = Response::MasterQuest::List::Chapter::Mode::Part;

/// One of the parts that lead into `part` has been cleared.
bool IsLedIntoFromCleared(Call& call, const QuestPart& part) {
  const auto& cleared = call.Get<QuestProgress>().parts;
  return std::ranges::any_of(
      std::array{part.prev_id_1, part.prev_id_2, part.prev_id_3}, [&](int prev) {
        const auto row = cleared.Find([&](const auto& known) { return known->id == prev; });
        return row && row->is_clear == 1;
      });
}

/// A part can be entered once it shows on its map: the first of its map, or one that a cleared
/// part leads into.
bool IsPartShownOnMap(Call& call, int partId) {
  for (const auto& quest : call.master().master_quest.list) {
    for (const auto& chapter : quest->chapter) {
      for (const auto& mode : chapter->mode) {
        if (const auto part = mode->Get(partId))
          return part->IsFirstPartOnMap() || IsLedIntoFromCleared(call, *part);
      }
    }
  }
  return false;
}

/// The quest map opens its hard maps once the main story's first chapter is cleared: a part that
/// leads into its way to the next chapter.
constexpr std::string_view kMainQuestCode = "001";
constexpr int kChapterNextPart = 4;

bool AreHardMapsOpen(Call& call) {
  const auto quest = call.master().master_quest.list.Find(
      [](const auto& row) { return row->quest_code == kMainQuestCode; });
  const auto chapter =
      quest ? quest->chapter.Find([](const auto& row) { return row->no == 1; }) : nullptr;
  const auto mode = chapter ? chapter->Get(1) : nullptr;
  const auto exit =
      mode ? mode->part.Find([](const auto& part) { return part->part_type == kChapterNextPart; })
           : nullptr;
  return exit && IsLedIntoFromCleared(call, *exit);
}

/// 1 while an order's way leads to the hard maps and they are still shut.
int OrderLockStatus(Call& call, const MasterOrder& order) {
  const auto target = order.access.empty() ? nullptr : order.access[0];
  return target && target->access_type == kHardQuestTarget && !AreHardMapsOpen(call) ? 1 : 0;
}

/// 1 when the place an order's way leads to can be entered now.
int OrderAccessAble(Call& call, const MasterOrder& order) {
  const auto target = order.access.empty() ? nullptr : order.access[0];
  if (!target || (target->access_type != kPartTarget && target->access_type != kPartOrEventTarget))
    return 1;
  return IsPartShownOnMap(call, target->id) ? 1 : 0;
}

Shared<Response::Mission::List> MissionRow(Call& call, const Shared<MasterMissionTab>& tab,
                                           const Shared<MasterMission>& master) {
  const MissionSchedule* schedule = ScheduleOf(call, master->mission_id);
  auto mission = MakeShared<Response::Mission::List>({.mission_id = master->mission_id});
  if (schedule) {
    mission->close = MissionHoursAhead(call, schedule->close_in_hours);
    mission->reward_close = MissionHoursAhead(call, schedule->reward_close_in_hours);
    mission->status = schedule->close_in_hours < 0 ? 2 : 1;
  }
  if (master->mission_type == kMissionCooperation) {
    mission->progress_value = CooperationTotal(call, master->mission_id);
    mission->is_join = HasJoined(call, master->mission_id) ? 1 : 0;
    mission->is_access_able = schedule ? schedule->is_access_able : 1;
  }
  for (const auto& order : master->order) {
    const FoundOrder found{tab, master, order};
    // An order counts up to its goal and no further: 30 parts cleared make "Clear a part" 1 of 1.
    const int64_t progress = std::min<int64_t>(ProgressOf(call, found), order->need_value);
    mission->order.Add(MakeShared<MissionOrders>(
        {.close = mission->close,
         .order_id = order->order_id,
         .progress_value = static_cast<int>(std::min<int64_t>(progress, INT32_MAX)),
         .mission_status = StatusOf(call, found),
         .lock_status = OrderLockStatus(call, *order),
         .is_access_able = OrderAccessAble(call, *order)}));
  }
  return mission;
}

void FillMission(Call& call, Response::Mission& record) {
  for (const auto& tab : call.master().master_mission.tab) {
    for (const auto& master : tab->mission) record.list.Add(MissionRow(call, tab, master));
  }
}
REGISTER(RecordSource, Supply<FillMission>())

}  // namespace

FoundOrder FindMasterOrder(Call& call, int orderId) {
  for (const auto& tab : call.master().master_mission.tab) {
    for (const auto& mission : tab->mission) {
      for (const auto& order : mission->order) {
        if (order->order_id == orderId) return {tab, mission, order};
      }
    }
  }
  return {};
}

bool IsDaily(const MasterMissionTab& tab) { return tab.tab_type == kMissionDailyTab; }

int64_t ProgressOf(Call& call, const FoundOrder& found) {
  switch (static_cast<OrderKind>(found.order->order_type)) {
    case OrderKind::Login:
      return found.order->need_value;
    case OrderKind::PartsCleared:
      return MissionClearedParts(call);
    case OrderKind::OrdersReceived:
      return ReceivedInMission(call, found);
    case OrderKind::Draws:
      return MissionDraws(call, IsDaily(*found.tab));
    case OrderKind::PaidBought:
      return call.Get<PaidCurrencyLedger>().bought;
    case OrderKind::PaidSpent:
      return call.Get<PaidCurrencyLedger>().spent;
    case OrderKind::BondLevel:
      return BondLevelOf(call, found.mission->character_id);
    case OrderKind::Cooperation:
      return CooperationTotal(call, found.mission->mission_id);
    case OrderKind::JobsDone:
      return call.Get<Jobs>().TotalCount();
    default:
      return 0;
  }
}

int StatusOf(Call& call, const FoundOrder& found) {
  if (call.Get<MissionClaims>().IsTaken(found.order->order_id, IsDaily(*found.tab), call.now))
    return kOrderReceived;
  if (found.mission->mission_type == kMissionCooperation &&
      !HasJoined(call, found.mission->mission_id))
    return kOrderInProgress;
  return ProgressOf(call, found) >= found.order->need_value ? kOrderAchievedNow : kOrderInProgress;
}

int64_t CooperationTotal(Call& call, int missionId) {
  const MissionSchedule* schedule = ScheduleOf(call, missionId);
  return schedule ? schedule->progress_value : 0;
}

bool HasJoined(Call& call, int missionId) {
  const auto& joined = call.Get<MissionCooperation>().joined;
  return std::ranges::find(joined, missionId) != joined.end();
}

std::optional<DateTime> MissionOpenedAt(Call& call, int missionId) {
  const MissionSchedule* schedule = ScheduleOf(call, missionId);
  if (!schedule || schedule->open_in_hours == 0) return std::nullopt;
  return StartOfGameDay(call.now).AddHours(schedule->open_in_hours);
}

bool IsClaimOver(Call& call, const MasterMission& mission) {
  const MissionSchedule* schedule = ScheduleOf(call, mission.mission_id);
  return schedule && schedule->reward_close_in_hours != 0 &&
         StartOfGameDay(call.now).AddHours(schedule->reward_close_in_hours) <= call.now;
}

}  // namespace devserver

// The free AP of the mission board: daily windows of hours, each claimed once, told in the tab
// list and the mission list, and taken with "info/receiveMissionTimeLimit". The local server and
// the game share one machine, so the windows are hours of its local day.
#include "devserver/api/operation.h"
#include "devserver/player/wallet.h"
#include "net/api/mission.h"

namespace devserver {
namespace {

constexpr int kTimeLimitAp = 30;
constexpr int kTimeLimitReceived = 1;
constexpr int kTimeLimitOutside = 2;
constexpr int kTimeLimitAlreadyReceived = 3;

struct TimeLimitHours {
  int start_hour = 0;
  int end_hour = 0;
  FIELDS(TimeLimitHours, start_hour, end_hour)
};

/// When the player last took the free AP.
struct TimeLimitClaim {
  static constexpr std::string_view kDocument = "mission_time_limit";
  std::string last;
  FIELDS(TimeLimitClaim, last)
};

DateTime TimeLimitToday(Call& call) { return call.now.ToLocalTime().Date(); }

/// The day's windows, start and end on today's date as the master keeps them.
std::vector<Shared<Response::TimeWindow>> TimeLimitWindows(Call& call) {
  std::vector<Shared<Response::TimeWindow>> windows;
  const DateTime today = TimeLimitToday(call);
  for (const auto& row : call.Table<TimeLimitHours>("mission_time_limit")) {
    windows.push_back(
        MakeShared<Response::TimeWindow>({.start_time = today.AddHours(row.start_hour).ToString(),
                                          .end_time = today.AddHours(row.end_hour).ToString()}));
  }
  return windows;
}

/// The start of the window that holds now, when one does: today's, or last night's for the morning
/// part of one that runs across midnight.
std::optional<DateTime> TimeLimitOpenSince(Call& call) {
  const DateTime now = call.now.ToLocalTime();
  const DateTime today = now.Date();
  const double hour = now.TimeOfDay().TotalHours();
  for (const auto& row : call.Table<TimeLimitHours>("mission_time_limit")) {
    if (row.start_hour < row.end_hour) {
      if (hour >= row.start_hour && hour <= row.end_hour) return today.AddHours(row.start_hour);
    } else if (hour >= row.start_hour) {
      return today.AddHours(row.start_hour);
    } else if (hour <= row.end_hour) {
      return today.AddDays(-1).AddHours(row.start_hour);
    }
  }
  return std::nullopt;
}

/// The next start of a window after now.
DateTime TimeLimitNextStart(Call& call) {
  const DateTime now = call.now.ToLocalTime();
  std::optional<DateTime> next;
  for (const auto& row : call.Table<TimeLimitHours>("mission_time_limit")) {
    DateTime start = now.Date().AddHours(row.start_hour);
    if (start <= now) start = start.AddDays(1);
    if (!next || start < *next) next = start;
  }
  return next.value_or(now);
}

bool TimeLimitTakenSince(Call& call, const DateTime& since) {
  const std::string& last = call.Get<TimeLimitClaim>().last;
  return !last.empty() && ReadTime(last) >= since;
}

void FillTimeLimitTabs(Call& call, Response::MissionTab& record) {
  for (auto& window : TimeLimitWindows(call)) record.time_limit.Add(std::move(window));
}
REGISTER(RecordSource, Supply<FillTimeLimitTabs>())

void FillTimeLimitMission(Call& call, Response::Mission& record) {
  for (auto& window : TimeLimitWindows(call)) record.time_limit.Add(std::move(window));
  record.time_limit_ap = kTimeLimitAp;
  const auto since = TimeLimitOpenSince(call);
  record.time_limit_able = since && !TimeLimitTakenSince(call, *since) ? 1 : 0;
  record.time_limit_last_time = call.Get<TimeLimitClaim>().last;
}
REGISTER(RecordSource, Supply<FillTimeLimitMission>())

void ReceiveMissionTimeLimit(CallOf<Api::InfoReceiveMissionTimeLimit>& call) {
  auto& result = *call.reply.mission_time_limit_result;
  const auto since = TimeLimitOpenSince(call);
  result.next_datetime = TimeLimitNextStart(call).ToString();
  if (!since) {
    result.is_ok = kTimeLimitOutside;
  } else if (TimeLimitTakenSince(call, *since)) {
    result.is_ok = kTimeLimitAlreadyReceived;
  } else {
    Grant(call, kApItemId, kTimeLimitAp);
    call.Get<TimeLimitClaim>().last = call.now.ToString();
    result.is_ok = kTimeLimitReceived;
  }
  call.KeepAsIs(call.reply.mission_time_limit_result);
}
REGISTER(Operation, Serve<ReceiveMissionTimeLimit>())

}  // namespace
}  // namespace devserver

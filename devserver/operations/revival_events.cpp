// The past events that the player can play again, or whose re-run has closed: released to every
// player with their re-run status, so that the home gathers their icons in one folder, and listed
// with the dates of their re-runs.
#include "devserver/api/operation.h"
#include "devserver/operations/hunt_rankings.h"
#include "devserver/operations/released_events.h"
#include "devserver/operations/revival_state.h"
#include "devserver/player/wallet.h"
#include "net/records/revival.h"

namespace devserver {
namespace {

/// A re-run that the player started runs until its own end. One that never ran again is released
/// only once it has.
void FillRevivalEvents(Call& call, Response::ReleaseEvent& record) {
  for (const RevivalEventRow& row : RevivalEventRows(call)) {
    if (HasRevivalPeriod(row, StateOf(call, row.id))) ReleaseRevival(call, record, row);
  }
}
REGISTER(RecordSource, Supply<FillRevivalEvents>())

/// The re-run list: each past event with the date its re-run opened and when the latest closes,
/// with the player's marks and, while it lasts, the free start.
void FillRevivalList(Call& call, Response::RevivalEvent& record) {
  for (const RevivalEventRow& row : RevivalEventRows(call)) {
    const RevivalState& state = StateOf(call, row.id);
    auto& entry = RowFor(record.list, &Response::RevivalEvent::List::event_id, row.id);
    entry.is_revival = HasRevivalPeriod(row, state) ? 1 : 0;
    entry.revival_datetime = row.start;
    entry.close_datetime = state.close_datetime;
    entry.is_new = state.is_new;
    entry.is_view = state.is_view;
    const std::string freeClose = FreeCloseOf(call, row.id);
    entry.is_free = IsFreeOffered(call, freeClose, state) ? 1 : 0;
    entry.free_close_datetime = entry.is_free ? freeClose : "";
  }
}
REGISTER(RecordSource, Supply<FillRevivalList>())

/// The points a new account has gathered in each re-run that runs when it comes.
constexpr int kSeededRevivalPoints = 120;

void SeedRevivalHuntPoints(Call& call) {
  for (const RevivalEventRow& row : RevivalEventRows(call)) {
    if (row.status != ToInt(EventStatus::RevivalRelease) || !FindRevivalHunt(call, row.id))
      continue;
    if (const int item = HuntItemOf(call, row.id)) Grant(call, item, kSeededRevivalPoints);
  }
}
REGISTER(Seed, SeedRevivalHuntPoints)

}  // namespace
}  // namespace devserver

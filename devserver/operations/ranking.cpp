// The final rankings of events. The sample world holds them whole, as they stood when each event
// ended; the home shows a ranking once, until the player has seen it.
#include "net/api/ranking.h"

#include "devserver/api/operation.h"
#include "devserver/operations/hunt_rankings.h"
#include "net/api/home.h"
#include "net/enums/event.h"

namespace devserver {
namespace {

using RankingBand = Response::Ranking::List;
using ReleasedEvent = Response::ReleaseEvent::List;

/// A row of sample/home/server/event_rankings.json.
struct EventRanking {
  int event_id = 0;
  std::string title;
  std::string start;
  std::string end;
  /// The player's own rank, 0 for none.
  int rank = 0;
  Array<Shared<RankingBand>> list;
  FIELDS(EventRanking, event_id, title, start, end, rank, list)
};

/// The events whose ranking the player has seen.
struct SeenRankings {
  static constexpr std::string_view kDocument = "seen_rankings";
  std::vector<int> event_ids;
  FIELDS(SeenRankings, event_ids)

  bool Has(int id) const { return std::ranges::find(event_ids, id) != event_ids.end(); }
};

const EventRanking* FindRanking(Call& call, int eventId) {
  for (const EventRanking& row : call.Table<EventRanking>("event_rankings")) {
    if (row.event_id == eventId) return &row;
  }
  return nullptr;
}

/// An ended event with a ranking stays among the released ones, to pop its result up.
void FillRankingEvents(Call& call, Response::ReleaseEvent& record) {
  const SeenRankings& seen = call.Get<SeenRankings>();
  for (const EventRanking& row : call.Table<EventRanking>("event_rankings")) {
    ReleasedEvent& event = RowFor(record.list, &ReleasedEvent::id, row.event_id);
    event.title = row.title;
    event.start = row.start;
    event.end = row.end;
    event.ranking->rank = row.rank;
    event.ranking->is_popup = seen.Has(row.event_id) ? 0 : 1;
    event.ranking->list.Clear();
    for (const auto& band : row.list) {
      event.ranking->list.Add(MakeShared<Response::ReleaseEvent::List::Ranking::List>(
          {.no = band->no, .rank_top = band->rank_top, .rank_bottom = band->rank_bottom}));
    }
  }
}
REGISTER(RecordSource, Supply<FillRankingEvents>())

/// The players of one band of ranks: live while a hunt runs, else as the event ended.
void GetRankingList(CallOf<Api::RankingGetList>& call) {
  if (HasLiveRanking(call, call.body.event_id)) {
    FillLiveRanking(
        call, call.body.event_id, call.body.ranking_no,
        call.body.ranking_filter_type == ToInt(TAVRO::Network::RankingFilterType::Friend),
        *call.reply.ranking);
    call.KeepAsIs(call.reply.ranking);
    return;
  }
  const EventRanking* ranking = FindRanking(call, call.body.event_id);
  Require(ranking != nullptr, "no ranking for that event");
  const auto band = ranking->list.Find([&](auto& row) { return row->no == call.body.ranking_no; });
  Require(band != nullptr, "no such band of ranks");
  call.reply.ranking->rank = ranking->rank;
  call.reply.ranking->list.Add(band);
  call.KeepAsIs(call.reply.ranking);
}
REGISTER(Operation, Serve<GetRankingList>())

void ViewRankingPopup(CallOf<Api::RankingViewPopup>& call) {
  Require(FindRanking(call, call.body.event_id) != nullptr, "no ranking for that event");
  auto& seen = call.Get<SeenRankings>();
  if (!seen.Has(call.body.event_id)) seen.event_ids.push_back(call.body.event_id);
}
REGISTER(Operation, Serve<ViewRankingPopup>())

}  // namespace
}  // namespace devserver

// The point hunts that the server releases to every player, from sample/events/server/
// hunt_events.json: each with its reward pages and boost, and with the rewards the player has
// taken marked. A new account starts with some of the hunt's points.
#include "devserver/api/operation.h"
#include "devserver/operations/event_rules.h"
#include "devserver/player/wallet.h"
#include "engine/reflect/json.h"
#include "net/enums/event.h"
#include "net/records/event.h"

namespace devserver {
namespace {

using HuntEvent = Response::ReleaseEvent::List;

/// The hunt rewards each player has taken, by event.
struct TakenHuntRewards {
  static constexpr std::string_view kDocument = "taken_hunt_rewards";
  struct Taken {
    int event_id = 0;
    int reward_id = 0;
    FIELDS(Taken, event_id, reward_id)
  };
  std::vector<Taken> taken;
  FIELDS(TakenHuntRewards, taken)

  bool Has(int eventId, int rewardId) const {
    return std::ranges::any_of(taken, [&](const Taken& row) {
      return row.event_id == eventId && row.reward_id == rewardId;
    });
  }
};

/// The events whose rule pages the player has seen.
struct ViewedEventRules {
  static constexpr std::string_view kDocument = "viewed_event_rules";
  std::vector<int> event_ids;
  FIELDS(ViewedEventRules, event_ids)
};

/// The points a new account has gathered in each hunt.
constexpr int kSeededPoints = 120;

TAVRO::Network::EventStatus StatusAt(const HuntEvent& event, DateTime now) {
  if (now < ReadTime(event.start)) return TAVRO::Network::EventStatus::Prerelease;
  return now < ReadTime(event.end) ? TAVRO::Network::EventStatus::Release
                                   : TAVRO::Network::EventStatus::Close;
}

void FillHuntEvents(Call& call, Response::ReleaseEvent& record) {
  const TakenHuntRewards& taken = call.Get<TakenHuntRewards>();
  for (const HuntEvent& row : call.Table<HuntEvent>("hunt_events")) {
    // Released until the last reward can no longer be claimed.
    if (ReadTime(row.hunt->reward_end) <= call.now) continue;
    HuntEvent& event = RowFor(record.list, &HuntEvent::id, row.id);
    // A copy of its own: the table's rows are shared by every player.
    engine::FromJsonOverwrite(engine::ToJson(row), event);
    event.status = ToInt(StatusAt(row, call.now));
    event.is_url_view = HasViewedEventRules(call, row.id) ? 1 : 0;
    for (const auto& page : event.hunt->reward)
      for (const auto& reward : page->page_reward)
        reward->is_get = taken.Has(row.id, reward->hunt_event_reward_id) ? 1 : 0;
  }
}
REGISTER(RecordSource, Supply<FillHuntEvents>())

void SeedHuntPoints(Call& call) {
  for (const auto& link : call.master().master_event_item.list) {
    const bool isHunt =
        std::ranges::any_of(call.Table<HuntEvent>("hunt_events"),
                            [&](const HuntEvent& row) { return row.id == link->event_id; });
    if (isHunt) Grant(call, link->item_id, kSeededPoints);
  }
}
REGISTER(Seed, SeedHuntPoints)

}  // namespace

void ViewEventRules(Call& call, int eventId) {
  Require(std::ranges::any_of(call.Table<HuntEvent>("hunt_events"),
                              [&](const HuntEvent& row) { return row.id == eventId; }),
          "no such event to view");
  auto& viewed = call.Get<ViewedEventRules>().event_ids;
  if (!HasViewedEventRules(call, eventId)) viewed.push_back(eventId);
}

bool HasViewedEventRules(Call& call, int eventId) {
  return std::ranges::find(call.Get<ViewedEventRules>().event_ids, eventId) !=
         call.Get<ViewedEventRules>().event_ids.end();
}

}  // namespace devserver

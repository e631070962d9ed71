// The point hunts that the server releases to every player, from sample/events/server/
// hunt_events.json: each with its reward pages and boost, and with the rewards the player has
// taken marked. A new account starts with some of the hunt's points.
#include "devserver/api/operation.h"
#include "devserver/operations/event_rules.h"
#include "devserver/operations/hunt_rankings.h"
#include "devserver/operations/hunt_rewards.h"
#include "devserver/operations/released_events.h"
#include "devserver/player/cards.h"
#include "devserver/player/collections.h"
#include "devserver/player/wallet.h"
#include "engine/reflect/json.h"
#include "net/api/present.h"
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

/// What the claim answers when the rewards can no longer be taken.
constexpr int kRewardPeriodOver = 2;
constexpr int kRewardGranted = 1;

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
  for (const HuntEvent& row : call.Table<HuntEvent>("hunt_events")) {
    // Released until the last reward can no longer be claimed.
    if (ReadTime(row.hunt->reward_end) <= call.now) continue;
    HuntEvent& event = RowFor(record.list, &HuntEvent::id, row.id);
    // A copy of its own: the table's rows are shared by every player.
    engine::FromJsonOverwrite(engine::ToJson(row), event);
    event.title = EventTitle(call, row.id, row.title);
    event.status = ToInt(StatusAt(row, call.now));
    event.is_url_view = HasViewedEventRules(call, row.id) ? 1 : 0;
    MarkTakenHuntRewards(call, event);
    if (HasLiveRanking(call, row.id)) event.ranking->rank = LiveHuntRank(call, row.id);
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

/// Every hunt whose rewards the player may name: those released now, each as the player is served
/// it (a re-run's claim term is the player's own), and the sample's hunts released no longer.
Response::ReleaseEvent ClaimableHunts(Call& call) {
  Response::ReleaseEvent hunts;
  FillRecord(call, typeid(Response::ReleaseEvent), &hunts);
  for (const HuntEvent& row : call.Table<HuntEvent>("hunt_events")) {
    if (!hunts.list.Any([&](const auto& event) { return event && event->id == row.id; }))
      hunts.list.Add(MakeShared<HuntEvent>(row));
  }
  return hunts;
}

/// The hunt that has that reward on that page, and the reward; nulls when none has.
std::pair<Shared<HuntEvent>, Shared<HuntEvent::Hunt::Reward::PageReward>> FindHuntReward(
    const Response::ReleaseEvent& hunts, int pageNo, int rewardId) {
  for (const auto& event : hunts.list) {
    if (!event || event->is_hunt != 1) continue;
    for (const auto& page : event->hunt->reward) {
      if (page->page_no != pageNo) continue;
      const auto reward = page->page_reward.Find(
          [&](const auto& row) { return row->hunt_event_reward_id == rewardId; });
      if (reward) return {event, reward};
    }
  }
  return {nullptr, nullptr};
}

void GrantHuntReward(Call& call, const HuntEvent::Hunt::Reward::PageReward& reward) {
  for (const auto& item : reward.reward_item) Grant(call, item->item_id, item->count);
  for (const auto& collection : reward.reward_collection)
    GrantCollection(call, collection->collection_id);
  if (reward.card_id > 0) GrantCard(call, reward.card_id);
}

/// Every reward named must be reached and not yet taken; once the hunt's claim term is over the
/// answer says so and nothing is given.
void ReceiveHuntEventReward(CallOf<Api::InfoReceiveHuntEventReward>& call) {
  Require(!call.body.hunt_event_reward.empty(), "no reward named");
  auto& taken = call.Get<TakenHuntRewards>();
  auto& result = *call.reply.hunt_event_reward_result;
  call.KeepAsIs(call.reply.hunt_event_reward_result);
  const Response::ReleaseEvent hunts = ClaimableHunts(call);
  std::vector<std::pair<Shared<HuntEvent>, Shared<HuntEvent::Hunt::Reward::PageReward>>> found;
  for (const auto& named : call.body.hunt_event_reward) {
    const auto pair = FindHuntReward(hunts, named.page_no, named.reward_id);
    Require(pair.first != nullptr, "no such hunt reward");
    Require(call.now >= ReadTime(pair.first->start), "the hunt has not begun");
    if (ReadTime(pair.first->hunt->reward_end) <= call.now) {
      result.status = kRewardPeriodOver;
      return;
    }
    found.push_back(pair);
  }
  for (const auto& [event, reward] : found) {
    Require(!taken.Has(event->id, reward->hunt_event_reward_id), "the reward was taken");
    Require(CountOf(call, HuntItemOf(call, event->id)) >= reward->need_point,
            "the reward is not reached");
    taken.taken.push_back({.event_id = event->id, .reward_id = reward->hunt_event_reward_id});
    GrantHuntReward(call, *reward);
  }
  result.status = kRewardGranted;
}
REGISTER(Operation, Serve<ReceiveHuntEventReward>())

}  // namespace

void MarkTakenHuntRewards(Call& call, Response::ReleaseEvent::List& event) {
  const TakenHuntRewards& taken = call.Get<TakenHuntRewards>();
  for (const auto& page : event.hunt->reward)
    for (const auto& reward : page->page_reward)
      reward->is_get = taken.Has(event.id, reward->hunt_event_reward_id) ? 1 : 0;
}

void ViewEventRules(Call& call, int eventId) {
  // Any event of the master data has rule pages: a hunt, and also a past one run again.
  Require(static_cast<bool>(call.master().master_event.list.Find(
              [&](const auto& event) { return event && event->id == eventId; })),
          "no such event to view");
  auto& viewed = call.Get<ViewedEventRules>().event_ids;
  if (!HasViewedEventRules(call, eventId)) viewed.push_back(eventId);
}

bool HasViewedEventRules(Call& call, int eventId) {
  return std::ranges::find(call.Get<ViewedEventRules>().event_ids, eventId) !=
         call.Get<ViewedEventRules>().event_ids.end();
}

}  // namespace devserver

// The box gachas of events: a box holds a fixed stock of rewards; a draw spends the event's points
// and takes rewards out of the current box; once a box's prizes are all drawn the player may move
// on to the next box, and a looping box gacha refills its last box.
#include <algorithm>
#include <random>

#include "devserver/api/operation.h"
#include "devserver/operations/box_gacha_events.h"
#include "devserver/player/collections.h"
#include "devserver/player/gacha_draws.h"
#include "devserver/player/wallet.h"
#include "net/api/gacha.h"
#include "net/enums/event.h"
#include "net/records/event.h"

namespace devserver {
namespace {

using MasterBox = Response::MasterBoxGacha::List;
using MasterBoxRow = MasterBox::Box;
using BoxRecord = Response::BoxGacha;

// The refusal text in BuyBox spells this limit out, so the two have to be changed together.
constexpr int kMaxBoxDraws = 10;

/// Which box gachas an event holds, when they are open and the pages that explain them.
struct BoxGachaEvent {
  int event_id = 0;
  // An event can hold several box gachas. The first one that the master data knows also gives
  // EventRecord its leading ids.
  std::vector<int> box_gacha_id;
  std::string start;
  std::string end;
  Array<Shared<Response::PageText>> text;
  FIELDS(BoxGachaEvent, event_id, box_gacha_id, start, end, text)
};

const BoxGachaEvent* FindBoxEvent(Call& call, int eventId) {
  for (const BoxGachaEvent& event : call.Table<BoxGachaEvent>("box_gacha_events")) {
    if (event.event_id == eventId) return &event;
  }
  return nullptr;
}

// Goes the other way from FindBoxEvent, from a box gacha to its event. If several events listed
// the same one, the first in the table would win.
const BoxGachaEvent* EventOfBoxGacha(Call& call, int boxGachaId) {
  for (const BoxGachaEvent& event : call.Table<BoxGachaEvent>("box_gacha_events")) {
    if (std::ranges::count(event.box_gacha_id, boxGachaId)) return &event;
  }
  return nullptr;
}

/// Open from `start`, closed from `end`; an empty side is open.
bool IsBoxEventOpen(const Call& call, const BoxGachaEvent& event) {
  // With a start of 10:00 and an end of 12:00, 10:00 is open and 12:00 is closed.
  return (event.start.empty() || ReadTime(event.start) <= call.now) &&
         (event.end.empty() || call.now < ReadTime(event.end));
}

// The item that counts as the event's points, or 0 when the event has none; EventRecord then
// reports 0 points without asking the wallet.
int PointsItem(Call& call, int eventId) {
  const auto row = call.master().master_event_item.list.Find(
      [&](const auto& item) { return item->event_id == eventId; });
  return row ? row->item_id : 0;
}

/// The boxes in the order the player opens them.
std::vector<Shared<MasterBoxRow>> BoxesInOrder(const MasterBox& gacha) {
  std::vector<Shared<MasterBoxRow>> boxes;
  for (const auto& box : gacha.box) {
    if (box) boxes.push_back(box);
  }
  // The order comes from box_no, not from the ids or the list. The sort is stable, so boxes with
  // equal numbers keep their listed order.
  std::ranges::stable_sort(boxes, {}, [](const auto& box) { return box->box_no; });
  return boxes;
}

/// The player's state of a box gacha, at its first box the first time.
BoxGachaDraws::Gacha& BoxStateOf(Call& call, const MasterBox& gacha) {
  auto& state = call.Get<BoxGachaDraws>().Of(gacha.box_gacha_id);
  // A box id of 0 means the player hasn't begun, so no real box may use it. A gacha without boxes
  // stays at 0.
  if (state.box_id == 0) {
    const auto boxes = BoxesInOrder(gacha);
    if (!boxes.empty()) state.box_id = boxes.front()->box_id;
  }
  return state;
}

// How many times a reward was taken out of the current box. Rewards never drawn have no row and
// count as 0.
int Drawn(const BoxGachaDraws::Gacha& state, int rewardId) {
  const auto row =
      state.drawn.Find([&](const auto& drawn) { return drawn->reward_id == rewardId; });
  return row ? row->get_count : 0;
}

int Remaining(const BoxGachaDraws::Gacha& state, const MasterBoxRow& box) {
  int left = 0;
  for (const auto& reward : box.reward) {
    // max_count is the stock of one reward. With stocks of 1 and 5, of which 1 and 2 are drawn, 0
    // + 3 = 3 are left; the floor at 0 keeps an overdrawn reward from hiding others.
    if (reward) left += std::max(reward->max_count - Drawn(state, reward->reward_id), 0);
  }
  return left;
}

/// The box after the current one; a looping gacha's last box comes round again.
Shared<MasterBoxRow> NextBox(const MasterBox& gacha, int boxId) {
  const auto boxes = BoxesInOrder(gacha);
  const auto at =
      std::ranges::find_if(boxes, [&](const auto& box) { return box->box_id == boxId; });
  // Null stands both for a box that isn't in this gacha and for the last box of one that doesn't
  // loop; callers treat the two alike.
  if (at == boxes.end()) return nullptr;
  if (at + 1 != boxes.end()) return *(at + 1);
  // Returning the same box is enough to refill it, because MoveOn clears what was drawn.
  return gacha.IsLoop() ? *at : nullptr;
}

void MoveOn(BoxGachaDraws::Gacha& state, const MasterBoxRow& next) {
  state.box_id = next.box_id;
  // The drawn counts belong to the current box only. Without clearing them, a looping last box
  // would come back just as empty as it was left.
  state.drawn = {};
}

// Builds the player's view of one box gacha. Only the current box has stored counts; those of the
// other boxes are inferred from their place in the order.
Shared<BoxRecord::List> RecordOf(Call& call, const MasterBox& gacha, const BoxGachaEvent& event,
                                 int points) {
  auto& state = BoxStateOf(call, gacha);
  auto row = MakeShared<BoxRecord::List>();
  row->box_gacha_id = gacha.box_gacha_id;
  row->box_id = state.box_id;
  row->point = points;
  row->start = event.start;
  row->end = event.end;
  const auto boxes = BoxesInOrder(gacha);
  for (const auto& master : boxes) {
    auto box = MakeShared<BoxRecord::List::Box>();
    box->box_id = master->box_id;
    box->box_no = master->box_no;
    // Boxes before the current one were emptied or skipped; those after are still full.
    const bool current = master->box_id == state.box_id;
    // Compares positions in the sorted list. With boxes 1, 2 and 3 and the player at 2, box 1
    // shows its full max_count as drawn, box 2 the stored counts and box 3 zeros.
    const bool before =
        !current && std::ranges::find(boxes, master) <
                        std::ranges::find_if(
                            boxes, [&](const auto& b) { return b->box_id == state.box_id; });
    for (const auto& reward : master->reward) {
      if (!reward) continue;
      const int drawn = current ? Drawn(state, reward->reward_id) : before ? reward->max_count : 0;
      box->reward.Add(MakeShared<BoxRecord::List::Box::Reward>(
          BoxRecord::List::Box::Reward{.reward_id = reward->reward_id, .get_count = drawn}));
    }
    row->box.Add(box);
  }
  return row;
}

// The one builder of an event's box record, shared by the event list, the operations here and
// EventBoxGacha, so they all show the same state. Reading it also puts a player who hasn't begun
// at each gacha's first box.
Shared<BoxRecord> EventRecord(Call& call, const BoxGachaEvent& event) {
  auto record = MakeShared<BoxRecord>();
  const int pointsItem = PointsItem(call, event.event_id);
  record->point = pointsItem ? CountOf(call, pointsItem) : 0;
  record->is_page_view = call.Get<BoxGachaDraws>().OfEvent(event.event_id).is_page_view;
  record->text = event.text;
  for (const int id : event.box_gacha_id) {
    const auto master = call.master().master_box_gacha.GetBoxGacha(id);
    // Ids that the master data doesn't know are skipped, so the list may be shorter than the
    // event's, or empty.
    if (!master) continue;
    record->list.Add(RecordOf(call, *master, event, record->point));
  }
  if (!record->list.empty()) {
    record->box_gacha_id = record->list[0]->box_gacha_id;
    record->box_id = record->list[0]->box_id;
  }
  return record;
}

/// A box-gacha event is released to every player until it ends, with the player's boxes, so the
/// box store is fresh whenever the event list is. Its hunt row carries the points held, which is
/// what the event hub shows for such an event.
void FillBoxGachaEvents(Call& call, Response::ReleaseEvent& record) {
  using TAVRO::Network::EventStatus;
  for (const BoxGachaEvent& event : call.Table<BoxGachaEvent>("box_gacha_events")) {
    const auto master = call.master().master_event.list.Find(
        [&](const auto& row) { return row->id == event.event_id; });
    // Leaves out events the master data lacks and those that have ended. An event that hasn't
    // started stays in and gets the Prerelease status below.
    if (!master || (!event.end.empty() && ReadTime(event.end) <= call.now)) continue;
    auto& row = RowFor(record.list, &Response::ReleaseEvent::List::id, event.event_id);
    row.title = master->title;
    row.start = event.start;
    row.end = event.end;
    const bool started = event.start.empty() || ReadTime(event.start) <= call.now;
    row.status = ToInt(started ? EventStatus::Release : EventStatus::Prerelease);
    row.box_gacha = EventRecord(call, event);
    row.hunt->point = row.box_gacha->point;
    row.hunt->reward_end = event.end;
  }
}
REGISTER(RecordSource, Supply<FillBoxGachaEvents>())

/// The box gacha whose current box is `boxId`.
Shared<MasterBox> GachaOfCurrentBox(Call& call, int boxId) {
  for (const auto& gacha : call.master().master_box_gacha.list) {
    // Matches only the box the player is at, so a request that names a box already left behind, or
    // one not yet reached, finds nothing and is refused.
    if (gacha && gacha->GetBox(boxId) && BoxStateOf(call, *gacha).box_id == boxId) return gacha;
  }
  return nullptr;
}

std::mt19937& BoxRandomness() {
  static std::mt19937 source{std::random_device{}()};
  return source;
}

/// One reward out of the box, each remaining one as likely as the next.
const MasterBoxRow::Reward& DrawReward(const BoxGachaDraws::Gacha& state, const MasterBoxRow& box) {
  // Needs at least one reward left, as the distribution's upper bound may not fall below 1. BuyBox
  // makes sure of it by checking the count against Remaining beforehand.
  int rest = std::uniform_int_distribution<int>(1, Remaining(state, box))(BoxRandomness());
  for (const auto& reward : box.reward) {
    if (!reward) continue;
    // Each reward takes up as many numbers as it has copies left. With 0, 2 and 3 left, the number
    // 2 goes past the first unchanged and reaches 0 at the second. An exhausted reward subtracts 0
    // and can't be picked.
    rest -= std::max(reward->max_count - Drawn(state, reward->reward_id), 0);
    if (rest <= 0) return *reward;
  }
  throw Refusal("the box is empty");
}

// Copies the reward into the reply and grants just one kind of thing: the item if there is one,
// else the card, else the collection.
Shared<Response::BoxGachaResult::List> Give(Call& call, const MasterBoxRow::Reward& reward) {
  auto won = MakeShared<Response::BoxGachaResult::List>();
  won->reward_id = reward.reward_id;
  won->item_id = reward.item_id;
  won->get_count = reward.get_count;
  won->card_id = reward.card_id;
  won->card_type = reward.card_type;
  won->card_lv = reward.card_lv;
  won->collection_id = reward.collection_id;
  if (reward.item_id > 0) {
    Grant(call, reward.item_id, reward.get_count);
  } else if (reward.card_id > 0) {
    won->card_result = GiveGachaCard(call, reward.card_id);
    won->result_type = won->card_result->result_type;
    // A duplicate card that raised a skill level or turned into stubs isn't new.
    won->is_new = won->result_type == ToInt(TAVRO::Network::GachaResultType::Gain);
  } else if (reward.collection_id > 0) {
    won->is_new = GrantCollection(call, reward.collection_id);
  }
  return won;
}

void GetBoxList(CallOf<Api::GachaGetBoxList>& call) {
  const BoxGachaEvent* event = FindBoxEvent(call, call.body.event_id);
  Require(event != nullptr, "the event has no box gacha");
  call.reply.box_gacha = EventRecord(call, *event);
  call.KeepAsIs(call.reply.box_gacha);
}
REGISTER(Operation, Serve<GetBoxList>())

void ViewBox(CallOf<Api::GachaViewBox>& call) {
  Require(FindBoxEvent(call, call.body.event_id) != nullptr, "the event has no box gacha");
  // Kept per event, not per box gacha; EventRecord sends it back as is_page_view.
  call.Get<BoxGachaDraws>().OfEvent(call.body.event_id).is_page_view = 1;
}
REGISTER(Operation, Serve<ViewBox>())

void BuyBox(CallOf<Api::GachaBuyBox>& call) {
  // From here on the gacha's stored state decides which box is drawn from; the request's box id
  // only serves to find it.
  const auto gacha = GachaOfCurrentBox(call, call.body.box_id);
  Require(static_cast<bool>(gacha), "not a current box");
  const BoxGachaEvent* event = EventOfBoxGacha(call, gacha->box_gacha_id);
  Require(event && IsBoxEventOpen(call, *event), "the box gacha is closed");
  auto& state = BoxStateOf(call, *gacha);
  const auto box = gacha->GetBox(state.box_id);
  const int count = call.body.count;
  Require(count >= 1 && count <= kMaxBoxDraws, "a draw takes 1 to 10 rewards");
  // Refuses the whole request rather than giving fewer rewards, and does so before any points are
  // spent. It also turns away draws from an emptied last box that doesn't loop.
  Require(count <= Remaining(state, *box), "the box holds fewer rewards");
  // Only the first cost entry is charged, once for each reward drawn: a need_count of 20 and a
  // count of 5 spend 100. Without a cost entry the draw is free.
  if (!gacha->cost.empty() && gacha->cost[0]) {
    // Spend refuses the draw when the points are short.
    Spend(call, gacha->cost[0]->item_id, gacha->cost[0]->need_count * count);
  }
  auto result = MakeShared<Response::BoxGachaResult>();
  for (int i = 0; i < count; ++i) {
    const auto& reward = DrawReward(state, *box);
    // Raised before the next round, so DrawReward weighs the smaller stock and can't exceed a
    // reward's max_count. This get_count counts draws; the reward's own get_count is the amount
    // that one draw gives.
    ++RowFor(state.drawn, &BoxGachaDraws::Reward::reward_id, reward.reward_id).get_count;
    result->list.Add(Give(call, reward));
  }
  if (Remaining(state, *box) == 0) {
    result->is_finish = 1;
    // An emptied box is left at once, without a ResetBox request. If there is no next box, the
    // state stays at the empty one.
    if (const auto next = NextBox(*gacha, box->box_id)) MoveOn(state, *next);
  }
  call.reply.box_gacha_result = result;
  // Built after spending and moving on, so the reply shows the points left and the box the player
  // is at now.
  call.reply.box_gacha = EventRecord(call, *event);
  call.KeepAsIs(call.reply.box_gacha_result);
  call.KeepAsIs(call.reply.box_gacha);
}
REGISTER(Operation, Serve<BuyBox>())

void ResetBox(CallOf<Api::GachaResetBox>& call) {
  const auto gacha = GachaOfCurrentBox(call, call.body.box_id);
  Require(static_cast<bool>(gacha), "not a current box");
  auto& state = BoxStateOf(call, *gacha);
  const auto box = gacha->GetBox(state.box_id);
  // Only special rewards have to be gone; null entries and ordinary rewards don't hold the player
  // back. Ordinary ones still in the box are given up by moving on.
  const bool prizesDrawn = std::ranges::all_of(box->reward, [&](const auto& reward) {
    return !reward || !reward->IsSpecial() || Drawn(state, reward->reward_id) >= reward->max_count;
  });
  // ExistSpecial is asked separately because all_of is also true when the box has no special
  // reward, which would let the player leave it freely.
  Require(box->ExistSpecial() && prizesDrawn, "the box's prizes are not all drawn");
  const auto next = NextBox(*gacha, box->box_id);
  Require(static_cast<bool>(next), "there is no box after this one");
  // For the last box of a looping gacha this leads back to the same box with its stock restored.
  MoveOn(state, *next);
  const BoxGachaEvent* event = EventOfBoxGacha(call, gacha->box_gacha_id);
  Require(event != nullptr, "the box gacha has no event");
  call.reply.box_gacha = EventRecord(call, *event);
  call.KeepAsIs(call.reply.box_gacha);
}
REGISTER(Operation, Serve<ResetBox>())

}  // namespace

// Gives code outside this file the same record that GetBoxList sends; null when the event has no
// box gacha, where GetBoxList would refuse.
Shared<BoxRecord> EventBoxGacha(Call& call, int eventId) {
  const BoxGachaEvent* event = FindBoxEvent(call, eventId);
  return event ? EventRecord(call, *event) : nullptr;
}

}  // namespace devserver

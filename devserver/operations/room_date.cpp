/*
 * Keeps the player's date offers and the memory box in one document and answers the client from
 * it. Seeding sorts the master dates into the three offer lists and grants the presents. Giving a
 * present spends it and adds a memory box row, and ending a date's script sets is_clear on that
 * row. Both operations reply through FillDates, which rebuilds the whole answer from the document,
 * so changes must be made before it runs.
 */
#include "devserver/operations/room_date.h"

#include "devserver/api/operation.h"
#include "devserver/player/wallet.h"
#include "net/api/character.h"

namespace devserver {
namespace {

using DateReply = Response::RoomDate;
using DateRow = Response::RoomDateRow;

constexpr int kVideoChat = 3;

/// The dates the player has been given, and the memory box of those obtained.
struct RoomDates {
  static constexpr std::string_view kDocument = "room_dates";
  Array<Shared<DateRow>> accident;
  Array<Shared<DateRow>> daily;
  Array<Shared<DateRow>> video_chat;
  Array<Shared<DateReply::MemoryBox>> memory_box;
  FIELDS(RoomDates, accident, daily, video_chat, memory_box)
};

// The third field numbers the rows in the order they were obtained: with two rows in the box, the
// next gets 3. The caller may write through the returned row, as RecordRoomDateEnd does.
Shared<DateReply::MemoryBox> Obtain(RoomDates& dates, int roomDateId) {
  auto entry = dates.memory_box.Find([&](auto& row) { return row->room_date_id == roomDateId; });
  if (!entry) {
    entry = MakeShared<DateReply::MemoryBox>({roomDateId, 0, dates.memory_box.size() + 1});
    dates.memory_box.Add(entry);
  }
  return entry;
}

// A row alone is not enough: a date opened by a present has a row with is_clear 0 until its script
// ends.
bool IsCleared(const RoomDates& dates, int roomDateId) {
  return dates.memory_box.Any(
      [&](auto& row) { return row->room_date_id == roomDateId && row->is_clear == 1; });
}

/// Accidents happen once: one that was watched is no longer on offer.
void FillDates(Call& call, DateReply& reply) {
  const RoomDates& dates = call.Get<RoomDates>();
  reply.accident = Array<Shared<DateRow>>::Empty();
  // The document keeps watched accidents and only the reply leaves them out: with dates 4 and 7
  // and 7 cleared, the reply offers 4.
  for (const auto& row : dates.accident) {
    if (!IsCleared(dates, row->room_date_id)) reply.accident.Add(row);
  }
  reply.daily = dates.daily.Clone();
  reply.video_chat = dates.video_chat.Clone();
  reply.memory_box = dates.memory_box.Clone();
  reply.foot_mark = Array<Shared<DateReply::FootMark>>::Empty();
}

void GetRoomDate(CallOf<Api::CharacterGetRoomDate>& call) {
  FillDates(call, *call.reply.room_date);
  call.KeepAsIs(call.reply.room_date);
}
REGISTER(Operation, Serve<GetRoomDate>())

/// A present opens the date it names with that character, and is spent.
void PresentRoomDate(CallOf<Api::CharacterPresentRoomDate>& call) {
  const int itemId = call.body.item_id;
  const auto item = call.master().master_room_date_item.list.Find(
      [&](auto& row) { return row->item_id == itemId; });
  Require(static_cast<bool>(item), "no such present");
  const auto entry =
      item->character.Find([&](auto& row) { return row->character_id == call.body.character_id; });
  Require(entry && !entry->room_date.empty(), "this present opens no date with that character");
  Require(CountOf(call, itemId) > 0, "the player holds none of that present");
  // Spent only after every check has passed, so a request that is refused costs no present.
  Spend(call, itemId, 1);
  // Only the front date of the character's list is opened. If its row exists already, it is kept
  // along with its is_clear.
  Obtain(call.Get<RoomDates>(), entry->room_date.front()->room_date_id);
  FillDates(call, *call.reply.room_date);
  call.KeepAsIs(call.reply.room_date);
}
REGISTER(Operation, Serve<PresentRoomDate>())

/// Every date of the sample is on offer from the start, and one of each present is in the bag.
void SeedRoomDates(Call& call) {
  RoomDates& dates = call.Get<RoomDates>();
  for (const auto& row : call.master().master_room_date.list) {
    const auto offered = MakeShared<DateRow>({row->room_date_id});
    // The first test that matches decides, so a date marked both accident and daily is listed as
    // an accident only. A row that matches none of the three is not offered.
    if (row->is_accident == 1) {
      dates.accident.Add(offered);
    } else if (row->room_date_type == kVideoChat) {
      dates.video_chat.Add(offered);
    } else if (row->is_daily == 1) {
      dates.daily.Add(offered);
    }
  }
  for (const auto& present : call.master().master_room_date_item.list) {
    Grant(call, present->item_id, 1);
  }
}
REGISTER(Seed, SeedRoomDates)

}  // namespace

void RecordRoomDateEnd(Call& call, int scenarioId) {
  const auto date = call.master().master_room_date.list.Find(
      [&](auto& row) { return row->scenario_id == scenarioId; });
  // Obtain adds the row when no present opened the date, so a watched accident enters the memory
  // box here.
  if (date) Obtain(call.Get<RoomDates>(), date->room_date_id)->is_clear = 1;
}

}  // namespace devserver

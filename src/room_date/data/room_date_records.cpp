/*
 * Answers the date screens' questions from replies held in the response cache, without sending a
 * request. Player data comes through Dates(), which puts an empty reply in place of a missing one
 * so that callers need no null test; master data is searched by id in the cached tables.
 * EchoMemory is the one function that writes: it changes the kept reply itself, so later reads
 * through MemoryOf see the change.
 */
#include "room_date/data/room_date_records.h"

#include "net/response_cache.h"

namespace TAVRO::RoomDate::Records {
namespace {

using Network::ResponseCache;
using Network::Api::CharacterGetRoomDate;

const auto& Tables() { return ResponseCache::Tables(); }

}  // namespace

Shared<CharacterGetRoomDate::ResponseData> DatesReply() {
  return ResponseCache::Get<CharacterGetRoomDate>();
}

Shared<RoomDateReply> Dates() {
  const auto reply = DatesReply();
  if (reply && reply->room_date) return reply->room_date;
  // Kept for the visit, so that the echo of a watched date lasts until the next reply.
  static Shared<RoomDateReply> empty = MakeShared<RoomDateReply>();
  return empty;
}

Shared<RoomDateReply::MemoryBox> MemoryOf(int roomDateId) {
  // Null when the player has no entry for the date.
  return Dates()->memory_box.Find([&](auto& entry) { return entry->room_date_id == roomDateId; });
}

void EchoMemory(int roomDateId) {
  if (const auto entry = MemoryOf(roomDateId)) {
    entry->is_clear = 1;
    return;
  }
  // A reference into the kept reply, not a copy, so the entry added below is there for the next
  // call of Dates().
  auto& box = Dates()->memory_box;
  auto added = MakeShared<RoomDateReply::MemoryBox>();
  added->room_date_id = roomDateId;
  added->is_clear = 1;
  // Numbered before it is added: with three entries in the box, the new one gets 4.
  added->get_no = box.size() + 1;
  box.Add(added);
}

int OwnedCount(int itemId) {
  const auto reply = DatesReply();
  if (!reply || !reply->item) return 0;
  const auto row = reply->item->list.Find([&](auto& item) { return item->id == itemId; });
  // Paid and free pieces are kept apart in the reply and summed here: 2 paid and 3 free give 5. No
  // row counts as 0.
  return row ? row->paid_count + row->free_count : 0;
}

Array<Shared<MasterRoom>> AllRooms() { return Tables().master_room_date.list; }

Shared<MasterRoom> Room(int roomDateId) {
  return Tables().master_room_date.list.Find(
      [&](auto& row) { return row->room_date_id == roomDateId; });
}

Shared<MasterLocation> Location(int locationId) {
  return Tables().master_room_date_location.list.Find(
      [&](auto& row) { return row->room_date_location_id == locationId; });
}

Shared<MasterItem> Item(int itemId) {
  return Tables().master_room_date_item.list.Find(
      [&](auto& row) { return row->item_id == itemId; });
}

std::string ScenarioCode(int scenarioId) {
  const auto row = ResponseCache::GetMasterScenario(scenarioId);
  return row ? row->scenario_code : "";
}

std::vector<int> CharactersOf(const MasterRoom& room) {
  std::vector<int> ids;
  for (const auto& chara : room.character) ids.push_back(chara->character_id);
  return ids;
}

std::string CharaName(int charaId) {
  const auto master = Network::ResponseCache::GetMasterCharacterFromId(charaId);
  return master ? master->title : "";
}

}  // namespace TAVRO::RoomDate::Records

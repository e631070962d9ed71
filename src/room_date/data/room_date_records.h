// What the date screens read of the server's reply and of the master data.
#pragma once

#include <string>
#include <vector>

#include "net/api/character.h"
#include "net/master/master_room_date.h"
#include "net/master/master_scenario.h"

namespace TAVRO::RoomDate::Records {

using RoomDateReply = Network::Response::RoomDate;
using MasterRoom = Network::Response::MasterRoomDate::List;
using MasterLocation = Network::Response::MasterRoomDateLocation::List;
using MasterItem = Network::Response::MasterRoomDateItem::List;
using MasterFootMark = Network::Response::MasterRoomDateFootMark::List;
using MasterCharacters = Array<Shared<Network::Response::CharacterRow>>;

/// The last reply of "character/getRoomDate". A screen reached without one, or a reply that
/// failed, reads as a player with no dates and no presents.
Shared<RoomDateReply> Dates();
Shared<Network::Api::CharacterGetRoomDate::ResponseData> DatesReply();

/// Marks a date watched in the reply, without asking the server: an entry is cleared, or added
/// cleared with the next number.
void EchoMemory(int roomDateId);
/// The player's entry of the date in the memory box, or none.
Shared<RoomDateReply::MemoryBox> MemoryOf(int roomDateId);
/// How many of a present item the player holds.
int OwnedCount(int itemId);

/// Every date of the master data, in master order.
Array<Shared<MasterRoom>> AllRooms();
Shared<MasterRoom> Room(int roomDateId);
Shared<MasterLocation> Location(int locationId);
Shared<MasterItem> Item(int itemId);
/// The code of the date's scenario; empty without its row.
std::string ScenarioCode(int scenarioId);
/// The date's characters, in master order.
std::vector<int> CharactersOf(const MasterRoom& room);
/// A character's name in the player's language, as the rest of the game writes it; empty for an
/// id the master data does not hold.
std::string CharaName(int charaId);

}  // namespace TAVRO::RoomDate::Records

/*
 * Declares the row layouts for room dates, the presents that open them, their locations and their
 * foot marks. Each table keeps its rows in `list`, and each row type names its data members in
 * FIELDS. Tables refer to one another by id, so a date or foot mark carries a location's id and
 * not its details.
 */
#pragma once

#include "net/records/common_rows.h"
#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

struct MasterRoomDate : ResponseBase {
  struct List {
    using Character = CharacterRow;

    int room_date_id = 0;
    int collection_id = 0;
    int scenario_id = 0;
    int room_date_type = 0;
    int is_accident = 0;
    int is_daily = 0;
    // The location's code and floor are in MasterRoomDateLocation, under the same id.
    int room_date_location_id = 0;
    int item_id = 0;
    int is_peeping = 0;
    Array<Shared<Character>> character;
    FIELDS(List, room_date_id, collection_id, scenario_id, room_date_type, is_accident, is_daily,
           room_date_location_id, item_id, is_peeping, character)
  };

  Array<Shared<List>> list;
  FIELDS(MasterRoomDate, list)
};

/// Presents, and the dates they open with each character.
struct MasterRoomDateItem : ResponseBase {
  struct List {
    // Dates are grouped by character inside each present, so one present can open different dates
    // with different characters.
    struct Character {
      using RoomDate = RoomDateRow;

      int character_id = 0;
      Array<Shared<RoomDate>> room_date;
      FIELDS(Character, character_id, room_date)
    };

    int item_id = 0;
    int reward_lp = 0;
    Array<Shared<Character>> character;
    FIELDS(List, item_id, reward_lp, character)
  };

  Array<Shared<List>> list;
  FIELDS(MasterRoomDateItem, list)
};

struct MasterRoomDateLocation : ResponseBase {
  struct List {
    int room_date_location_id = 0;
    std::string room_date_location_code;
    int floor_no = 0;
    FIELDS(List, room_date_location_id, room_date_location_code, floor_no)
  };

  Array<Shared<List>> list;
  FIELDS(MasterRoomDateLocation, list)
};

struct MasterRoomDateFootMark : ResponseBase {
  struct List {
    // Holds the id alone, wrapped in a row of its own because a foot mark can list several
    // locations.
    struct Location {
      int room_date_location_id = 0;
      FIELDS(Location, room_date_location_id)
    };

    using Character = CharacterRow;

    int room_date_foot_mark_id = 0;
    std::string room_date_foot_mark_code;
    Array<Shared<Location>> location;
    // Uses the same row type as the characters of a date in MasterRoomDate.
    Array<Shared<Character>> character;
    FIELDS(List, room_date_foot_mark_id, room_date_foot_mark_code, location, character)
  };

  Array<Shared<List>> list;
  FIELDS(MasterRoomDateFootMark, list)
};

}  // namespace TAVRO::Network::Response

#pragma once

#include "net/records/response_base.h"

namespace TAVRO::Network::Response {

/// Many records hold rows of the same shape. Each names them in its own way, as aliases of
/// these.
struct IdRow {
  int id = 0;
  FIELDS(IdRow, id)
};

struct ItemCount {
  int item_id = 0;
  int count = 0;
  FIELDS(ItemCount, item_id, count)
};

struct ItemCost {
  int item_id = 0;
  int need_count = 0;
  FIELDS(ItemCost, item_id, need_count)
};

struct ItemGain {
  int item_id = 0;
  int get_count = 0;
  FIELDS(ItemGain, item_id, get_count)
};

struct CollectionRow {
  int collection_id = 0;
  FIELDS(CollectionRow, collection_id)
};

struct CharacterRow {
  int character_id = 0;
  FIELDS(CharacterRow, character_id)
};

struct CardGrant {
  int card_id = 0;
  int card_type = 0;
  int card_lv = 0;
  FIELDS(CardGrant, card_id, card_type, card_lv)
};

/// A place the player can be sent to, and whether it is open now.
struct AccessRow {
  int access_type = 0;  ///< The enumeration depends on the record that holds the row.
  int id = 0;
  int is_able = 0;
  FIELDS(AccessRow, access_type, id, is_able)
};

struct RoomDateRow {
  int room_date_id = 0;
  FIELDS(RoomDateRow, room_date_id)
};

/// One moving layer of a sky.
struct AnimationLayer {
  int layer_type = 0;  ///< QuestAnimationLayerType
  int layer_no = 0;
  int speed_type = 0;      ///< QuestAnimationSpeedType
  int direction_type = 0;  ///< QuestAnimationDirectionType
  int position_type = 0;   ///< QuestAnimationPositionType
  FIELDS(AnimationLayer, layer_type, layer_no, speed_type, direction_type, position_type)
};

/// A hint, and the screen it leads to.
struct TipRow {
  std::string message;
  int target_type = 0;  ///< TipsTargetType
  int target_id = 0;
  FIELDS(TipRow, message, target_type, target_id)
};

}  // namespace TAVRO::Network::Response

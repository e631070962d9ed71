// The value sets of a visit, shared by the input, the character and the reaction tables.
#pragma once

#include <string>

#include "core/app/play_parameter.h"

namespace TAVRO::SceneTouch {

/// What the player did. The server numbers them alike.
ENUM(InputType, NONE = -1, TAP = 0, SWIPE = 1, SHAKE = 2, USE_ITEM = 3, IGNORE = 4)
/// Where the character was touched. The server numbers 0 to 4 alike.
ENUM(CharaPartType, NONE = -1, HIGHTOUCH = 0, HEAD = 1, FACE = 2, BODY = 3, ARM = 4)
/// How the character took it.
ENUM(ReactionResult, NONE = -1, VERYGOOD = 0, GOOD = 1, NORMAL = 2, BAD = 3, VERYBAD = 4,
     RESULTMAX = 5)
ENUM(ItemPreference, LOVE = 0, LIKE = 1, NORMAL = 2, DISLIKE = 3)
/// What each grade is worth in relation points.
ENUM(RelationValue, VERY_BAD = -20, BAD = -10, NORMAL = 10, GOOD = 20, VERY_GOOD = 40)

/// The four input tables, by the points gathered in the visit.
using InputTableType = ReActionSystem::InputTableType;
constexpr int InputTableMax = 4;

/// Relation points of a result, by `RelationValue`; 0 for anything else.
int RelationPointOf(ReactionResult result);
/// The table that a total of relation points selects.
InputTableType TableTypeOf(int totalRelationPoint);

}  // namespace TAVRO::SceneTouch

namespace TAVRO::SceneTouch {

/// One query of the touch input: what was recognised, where, and with which item.
struct InputAllInfo {
  bool isInput = false;
  InputType inputType = InputType::NONE;
  CharaPartType touchedCharaPartType = CharaPartType::NONE;
  int itemType = -1;         ///< ReactionItemType of the item used.
  int itemSpecialType = -1;  ///< ReactionItemSpecialType of the item used.
  int itemID = 0;
  std::string itemCode;
};

}  // namespace TAVRO::SceneTouch

/*
 * Converts in two directions: a reaction's grade into relation points, and a total of such points
 * into the input table it selects.
 */
#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch {
namespace {

constexpr int kVeryGoodFrom = 40;
constexpr int kGoodFrom = 20;

}  // namespace

int RelationPointOf(ReactionResult result) {
  switch (result) {
    case ReactionResult::VERYGOOD:
      return ToInt(RelationValue::VERY_GOOD);
    case ReactionResult::GOOD:
      return ToInt(RelationValue::GOOD);
    case ReactionResult::NORMAL:
      return ToInt(RelationValue::NORMAL);
    case ReactionResult::BAD:
      return ToInt(RelationValue::BAD);
    case ReactionResult::VERYBAD:
      return ToInt(RelationValue::VERY_BAD);
    default:
      return 0;
  }
}

// Tested from the highest threshold down, so the first that holds wins: 40 gives VERYGOOD, 39
// GOOD, 19 NORMAL and -1 BAD.
InputTableType TableTypeOf(int totalRelationPoint) {
  if (totalRelationPoint >= kVeryGoodFrom) return InputTableType::VERYGOOD;
  if (totalRelationPoint >= kGoodFrom) return InputTableType::GOOD;
  if (totalRelationPoint >= 0) return InputTableType::NORMAL;
  return InputTableType::BAD;
}

}  // namespace TAVRO::SceneTouch

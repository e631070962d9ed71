#include "touch/reaction/touch_names.h"

namespace TAVRO::SceneTouch {
namespace {

constexpr int kVeryGoodFrom = 40;
constexpr int kGoodFrom = 20;

}  // namespace

int RelationPointOf(ReactionResult result) {
  switch (result) {
    case ReactionResult::VERYGOOD:
      return 40;
    case ReactionResult::GOOD:
      return 20;
    case ReactionResult::NORMAL:
      return 10;
    case ReactionResult::BAD:
      return -10;
    case ReactionResult::VERYBAD:
      return -20;
    default:
      return 0;
  }
}

InputTableType TableTypeOf(int totalRelationPoint) {
  if (totalRelationPoint >= kVeryGoodFrom) return InputTableType::VERYGOOD;
  if (totalRelationPoint >= kGoodFrom) return InputTableType::GOOD;
  if (totalRelationPoint >= 0) return InputTableType::NORMAL;
  return InputTableType::BAD;
}

}  // namespace TAVRO::SceneTouch

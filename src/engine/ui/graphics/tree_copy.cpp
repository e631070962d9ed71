/*
 * Links a copy to its original and flags the original; unlinking leaves that flag set.
 */
#include "engine/ui/graphics/tree_copy.h"

namespace engine {

COMPONENT(TreeCopy)

void TreeCopy::DrawAsCopyOf(const OptionalRef<TreeCopy>& original) {
  original_ = original;
  if (original) original->copied_ = true;
}

}  // namespace engine

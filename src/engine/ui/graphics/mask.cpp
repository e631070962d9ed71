/*
 * Keeps a cut-out rectangle over its target at each late update and lets pointer hits fall through
 * active cut-outs.
 */
#include "engine/ui/graphics/mask.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/screen_space.h"

namespace engine {

COMPONENT(RectMask)
COMPONENT(Mask)
COMPONENT(ReverseMask)
COMPONENT(ReverseMaskFilter)

void ReverseMask::FitToTarget() {
  Transform& own = *transform();
  const Ref<Transform> parent = own.parent();
  if (!fitTarget || !parent) return;
  const Rect target = ScreenRect(*fitTarget);
  const Vec2 min = ScreenToLocalPoint(*parent, target.min()) - padding;
  const Vec2 max = ScreenToLocalPoint(*parent, target.max()) + padding;
  own.localScale = Vec3(1);
  own.SetSize(max - min);
  // `mix` finds the pivot's place in the box: 0.25 between 100 and 300 gives 150.
  own.SetLocalPosition({glm::mix(min, max, own.pivot), 0});
}

bool ReverseMaskFilter::AcceptsHit(Vec2 screenPoint) {
  // A missing or disabled hole never turns a hit away.
  return std::ranges::none_of(TargetUnmasks, [&](const Ref<ReverseMask>& hole) {
    return hole && hole->isActiveAndEnabled() &&
           ContainsScreenPoint(*hole->transform(), screenPoint);
  });
}

}  // namespace engine

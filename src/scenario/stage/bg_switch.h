#pragma once

#include "core/prelude.h"

namespace TAVRO::Adv {

/// The animated wipe that covers the screen while the background changes behind it. Its template
/// raises a clip event once the screen is covered; the wipe then stands still until it is let go.
class BgSwitch {
 public:
  /// Makes the wipe under `parent` and waits until it covers the screen; none without a template.
  static StepOf<Ref<GameObject>> Cover(Ref<GameObject> prefab, Ref<Transform> parent);
  /// Lets a covering wipe play out, waits for its animation and particles, and destroys it.
  static Step Uncover(Ref<GameObject> wipe);

 private:
  static void SetMoving(const Ref<GameObject>& wipe, bool moving);
};

}  // namespace TAVRO::Adv

#pragma once

#include <optional>

#include "core/prelude.h"

namespace TAVRO::Adv {

/// The animated wipe that covers the screen while the background changes behind it. Its template
/// raises a clip event once the screen is covered; the wipe then stands still until it is let go.
class BgSwitch {
 public:
  /// Makes the wipe under `parent` and waits until it covers the screen; none without a template.
  /// A `layer` given puts the wipe and all its parts on it from the start of its slide.
  static StepOf<Ref<GameObject>> Cover(Ref<GameObject> prefab, Ref<Transform> parent,
                                       std::optional<int> layer = std::nullopt);
  /// Lets a covering wipe play out, waits for its animation and particles, and destroys it.
  static Step Uncover(Ref<GameObject> wipe);

 private:
  static void SetMoving(const Ref<GameObject>& wipe, bool moving);
};

}  // namespace TAVRO::Adv

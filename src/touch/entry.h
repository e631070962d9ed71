#pragma once

#include "core/scene/scene_id.h"

namespace TAVRO::SceneTouch {

// Stands in until the touch scene is built: a visit says in a toast that touch visits are not part
// of the game yet and loads nothing, so the caller's wait for the scene ends at once.
class SceneTouch {
 public:
  /// Loads the touch scene, which goes back to `returnScene` when the visit ends.
  static void PlayTouchScene(SceneId returnScene);
};

}  // namespace TAVRO::SceneTouch

// How the rest of the game opens a touch visit, with the id of the suggestion to start in the
// suggestion store. The scene's own class (touch/scene/scene_touch.h) is for the visit itself.
#pragma once

#include "core/scene/scene_id.h"

namespace TAVRO::SceneTouch::Entry {

/// Opens the visit; when it ends, the game goes on to `next`.
void PlayTouchScene(SceneId next);

}  // namespace TAVRO::SceneTouch::Entry

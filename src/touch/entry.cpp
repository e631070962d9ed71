#include "touch/entry.h"

#include "touch/scene/scene_touch.h"

namespace TAVRO::SceneTouch::Entry {

void PlayTouchScene(SceneId next) { SceneTouch::PlayTouchScene(next); }

}  // namespace TAVRO::SceneTouch::Entry

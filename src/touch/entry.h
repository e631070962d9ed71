// How the rest of the game opens a touch visit: SceneTouch::PlayTouchScene(returnScene), with the
// id of the suggestion to start in the suggestion store.
#pragma once

#include "touch/scene/scene_touch.h"

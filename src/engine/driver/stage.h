#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// A canvas on the UI layer before a camera that sees every layer, with an event system, for
/// showing a layout on its own.
Ref<Transform> CreateStage();

}  // namespace engine

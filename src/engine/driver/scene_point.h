#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// Where a finger would press a thing of the scene itself rather than of its UI, such as a part
/// of a character: the collider with that tag, seen through the camera that draws it or, for a hit
/// zone that no camera draws, the thing it belongs to; at a spot where the ray of that camera meets
/// it. None while no shown collider with that tag can be met.
std::optional<Vec2> ScenePoint(std::string_view tag);

}  // namespace engine

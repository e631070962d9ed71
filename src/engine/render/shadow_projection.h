#pragma once

#include <optional>
#include <span>
#include <utility>

#include "engine/render/mesh_draw.h"

namespace engine {

class Camera;

/// A box in the world, by its lowest and highest corners.
using WorldBox = std::pair<Vec3, Vec3>;

/// The map of a directional light shining along `lightRotation`'s +z over the meshes in `boxes`
/// that `camera` draws, `size` texels a side. Across the light it covers the boxes only where the
/// camera looks, up to a set distance, so that its texels are spent on what is seen; along the
/// light it holds every box, so that a caster outside the view still darkens what is in it.
/// Nothing when none of the boxes is in the view.
std::optional<PassShadow> FitShadow(const Quat& lightRotation, const Camera& camera,
                                    std::span<const WorldBox> boxes, int size);

}  // namespace engine

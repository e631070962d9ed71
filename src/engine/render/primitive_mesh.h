#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace engine {

ENUM(PrimitiveType, Quad = 0, Box = 1)

/// Gives the MeshRenderer of its object a simple shape as it wakes, adding one if need be, so
/// that a layout can build a stage from boxes and planes.
class PrimitiveMesh : public Component {
 public:
  PrimitiveType type = PrimitiveType::Box;
  /// The quad takes x and y. Not `size`, which a layout reads as the object's own.
  Vec3 dimensions{1};
  FIELDS(PrimitiveMesh, type, dimensions)

 protected:
  void Awake() override;
};

}  // namespace engine

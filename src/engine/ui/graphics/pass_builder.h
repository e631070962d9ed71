#pragma once

#include <span>

#include "engine/render/pass.h"
#include "engine/ui/graphics/draw_order.h"

namespace engine {

/// Turns one camera's graphics into world-space triangles and as few batches as their order allows.
class PassBuilder {
 public:
  /// Adds to a pass whose view is set. True when something opaque fills the viewport.
  bool Build(DrawOrder& order, const Camera* camera, Pass& pass);

 private:
  BatchState StateOfClip(const DrawOrder& order, int clip, const View& view);
  void AddItem(const DrawOrder::Item& item, const BatchState& inherited, Pass& pass);
  /// Settles whether `state`, the caller's own copy, is opaque.
  void AddTriangles(std::span<const Vertex> vertices, const Mat4& matrix, Color tint,
                    BatchState& state, Pass& pass);

  Mesh mesh_;
  bool viewportIsFilled_ = false;
};

}  // namespace engine

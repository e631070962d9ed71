#pragma once

#include <span>
#include <vector>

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

  /// Draws `item` again as `original` was drawn lately, when it stands as that did. False when it
  /// does not, or the original was not drawn among the last few noted.
  bool AddCopy(const DrawOrder::Item& item, const Graphic& original, const BatchState& inherited,
               Pass& pass);
  void NoteDrawn(const DrawOrder::Item& item, const BatchState& inherited, size_t firstRun);

  /// A run of triangles added to the pass, as AddTriangles added it.
  struct Run {
    BatchState state;
    int firstVertex = 0;
    int vertexCount = 0;
  };
  /// A graphic that has copies, as it was drawn: where, and the runs in `runs_` it added.
  struct Drawn {
    const Graphic* graphic = nullptr;
    Mat4 matrix{1};
    Rect rect;
    Color tint;
    BatchState inherited;
    size_t firstRun = 0;
    size_t runCount = 0;
  };

  Mesh mesh_;
  bool viewportIsFilled_ = false;
  /// Noted only for graphics that have copies, and only while this pass is built.
  std::vector<Drawn> drawn_;
  std::vector<Run> runs_;
  bool notingRuns_ = false;
  /// The item being drawn cleared what was noted.
  bool runsLost_ = false;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture;

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

/// A rounded rectangle that trims triangles with a smooth edge, in the graphic's own units.
struct RoundedRect {
  Rect rect;
  float radius = 0;    ///< At most half the shorter side is used.
  float softness = 0;  ///< The edge fades over this distance to either side.
  float outline = 0;   ///< Width of a band inside the edge that takes `outlineColor`.
  Color outlineColor;

  bool operator==(const RoundedRect&) const = default;
};

/// How a run of triangles is painted.
struct Paint {
  Texture* texture = nullptr;  ///< None paints the vertex colours alone. Must outlive the frame.
  bool additive = false;
  bool rounded = false;  ///< Whether `shape` applies.
  RoundedRect shape;
  /// Empty texels that the texture keeps round each quad's UV box, which a read beyond it finds.
  float clearTexels = 0;
  /// Draws the quads whose u is shifted by kOutlineUvShift as an outline; see kGlyphOutline.
  Vec2 outlineTexels{0};
  /// For the outline quads shifted twice, which draw their glyph too: the glyph's alpha as a share
  /// of the outline's.
  float outlineFill = 0;

  bool operator==(const Paint&) const = default;
};

/// The triangles of one graphic, three vertices each, in its own coordinates.
class Mesh {
 public:
  struct Part {
    size_t firstVertex;
    Paint paint;
  };

  /// Empties the mesh and keeps its memory.
  void Clear();

  /// Both apply to the triangles added from now on.
  void SetPaint(const Paint& paint);
  void SetTexture(Texture* texture) { SetPaint({.texture = texture}); }

  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// Adds six vertices: top left, top right, bottom right, bottom right, bottom left, top left.
  void AddQuad(const Rect& rect, const Rect& uv, Color color);

  /// A part runs to the start of the next, and the last one to the end of `vertices`.
  std::vector<Vertex> vertices;
  std::vector<Part> parts;
};

}  // namespace engine

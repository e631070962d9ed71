// What the device is given to draw. It is plain data, so one frame can be compared with the last.
#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/post_chain.h"
#include "engine/render/view.h"

namespace engine {

inline constexpr int kMostHoles = 8;

/// A batch's shader is put together from only the features that it uses.
enum ShaderFeature : unsigned {
  kColorTexture = 1 << 0,
  kAlphaTexture = 1 << 1,
  kRounded = 1 << 2,
  kOutlined = 1 << 3,
  kRoundedMask = 1 << 4,
  kTextureMask = 1 << 5,
  kHoles = 1 << 6,
  kGrayscale = 1 << 7,
  kBlind = 1 << 8,
  kAdditive = 1 << 9,
  /// Alpha-textured quads whose u is shifted by kOutlineUvShift draw, in place of their picture,
  /// the outline round it: its alpha read at eight points `glyphOutline` texels away, as eight
  /// copies of the picture blended over each other would show it in the vertex colour. Shifted
  /// twice, they draw the picture itself over it too, of the same colour at `glyphFill` of its
  /// alpha.
  kGlyphOutline = 1 << 10,
};

/// Marks an outline's quad within the triangles of its text: no u of a picture lies so far out.
inline constexpr float kOutlineUvShift = 2;

/// Dotted with a world position, `toX` and `toY` give pixels from the centre of a rounded box, or
/// for a texture mask its UV.
struct Region {
  Vec4 toX{0};
  Vec4 toY{0};
  /// Half width, half height, corner radius, and one over the width of the edge.
  Vec4 box{0};

  bool operator==(const Region&) const = default;
};

/// Textures are only pointed at: a pass is drawn in the frame it is built, and later only compared.
struct BatchState {
  unsigned features = 0;
  Texture* texture = nullptr;
  Texture* maskTexture = nullptr;
  bool opaque = false;
  Rect scissor;
  Region shape;
  Region mask;
  float outline = 0;
  Color outlineColor;
  Vec2 parameters{0};
  Vec2 glyphOutline{0};  ///< Texels along each axis, for kGlyphOutline.
  float glyphFill = 0;
  int firstHole = 0;
  int holeCount = 0;

  bool operator==(const BatchState&) const = default;
};

struct Batch {
  BatchState state;
  int firstVertex = 0;
  int vertexCount = 0;

  bool operator==(const Batch&) const = default;
};

/// An allocator whose vectors grow without writing the new elements: their owner writes each at
/// once. Zeroing a busy frame's vertices first cost it a pass over all their memory.
template <class T>
struct GrowsUnwritten : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = GrowsUnwritten<U>;
  };
  GrowsUnwritten() = default;
  template <class U>
  GrowsUnwritten(const GrowsUnwritten<U>&) {}  // NOLINT: allocators convert implicitly.

  template <class U>
  void construct(U*) {
    static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    std::construct_at(at, std::forward<Args>(args)...);
  }
  friend bool operator==(const GrowsUnwritten&, const GrowsUnwritten&) { return true; }
};

/// One camera's share of a frame.
struct Pass {
  /// Keeps the memory.
  void Clear() {
    meshes.Clear();
    vertices.clear();
    batches.clear();
    holes.clear();
    steps.clear();
  }

  bool operator==(const Pass& other) const {
    return target == other.target && view == other.view && background == other.background &&
           fillsViewport == other.fillsViewport && meshes == other.meshes &&
           batches == other.batches && holes == other.holes && steps == other.steps &&
           vertices.size() == other.vertices.size() &&
           (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(),
                                            vertices.size() * sizeof(Vertex)) == 0);
  }

  RenderTexture* target = nullptr;
  View view;
  std::optional<Color> background;
  /// Its first batch is an opaque picture over every pixel of the viewport, so that nothing drawn
  /// there before shows.
  bool fillsViewport = false;
  /// Drawn with the depth test before the canvases' triangles.
  MeshPasses meshes;
  /// In world space.
  std::vector<Vertex, GrowsUnwritten<Vertex>> vertices;
  std::vector<Batch> batches;
  /// Centre and half size in target pixels, then the radius in the next element's x.
  std::vector<Vec4> holes;
  std::vector<PostStep> steps;
};

/// Whether `now` would put the same picture on the target as `drawn` did, but for its triangles'
/// corners standing up to `pixels` apart and colours too close to tell apart.
bool LooksAlike(const Pass& now, const Pass& drawn, float pixels);

/// A texture that a pass drew again, and where: all of it when there are no areas.
struct Redrawn {
  const Texture* target = nullptr;
  std::optional<std::vector<Rect>> areas;  ///< In the pixels that scissors use.
};

/// Whether the pass draws with one of these textures.
bool Reads(const Pass& pass, std::span<const Redrawn> textures);

/// Where the batch's triangles reach, with a pixel to spare for rounding; the whole viewport when
/// a corner lies behind the eye.
Rect PixelBoundsOf(const Pass& pass, const Batch& batch);

/// Whether drawing the passes into each of `areas` in turn, each area with the batches that reach
/// into it, gives the driver no more triangles than drawing them whole. A software driver keeps
/// every triangle it is given until the frame is drawn, so many areas under one busy batch, such
/// as a dense play's notes, held several frames' worth.
bool DrawsLessWithin(std::span<const Pass> passes, std::span<const Rect> areas);

/// Boxes of pixels, as scissors give them, outside which the passes `now` draw the same picture
/// on their common target as those `drawn`. Nothing when that cannot be bounded: the passes differ
/// in more than their vertices and how their batches paint, or an effect spreads pixels. Of the
/// textures they read, only those `redrawn` may show another picture than before.
std::optional<std::vector<Rect>> ChangedAreasOf(std::span<const Pass> now,
                                                std::span<const Pass> drawn,
                                                std::span<const Redrawn> redrawn = {});

}  // namespace engine

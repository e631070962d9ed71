#include "engine/render/pass.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

bool Contains(std::span<const Texture* const> textures, const Texture* texture) {
  return texture && std::ranges::find(textures, texture) != textures.end();
}

bool Reads(const BatchState& state, std::span<const Texture* const> textures) {
  return Contains(textures, state.texture) || Contains(textures, state.maskTexture);
}

/// Antialiasing and rounding may reach this far, in pixels, past a triangle's box.
constexpr float kEdgeReach = 1;

bool SameButCorners(const Pass& now, const Pass& drawn) {
  return now.target == drawn.target && now.view == drawn.view &&
         now.background == drawn.background && now.batches == drawn.batches &&
         now.holes == drawn.holes && now.steps == drawn.steps &&
         now.vertices.size() == drawn.vertices.size();
}

/// The same batches over the same runs of vertices, whatever those now are or paint with.
bool SameRuns(const Pass& now, const Pass& drawn) {
  return now.target == drawn.target && now.view == drawn.view &&
         now.background == drawn.background && now.holes == drawn.holes &&
         now.steps == drawn.steps && now.vertices.size() == drawn.vertices.size() &&
         std::ranges::equal(now.batches, drawn.batches, [](const Batch& a, const Batch& b) {
           return a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount;
         });
}

bool SameVertices(const Vertex* a, const Vertex* b, size_t count) {
  return std::memcmp(a, b, count * sizeof(Vertex)) == 0;
}

/// Nothing for a corner behind the eye, whose pixel would be meaningless.
std::optional<Vec2> PixelOf(const View& view, Vec3 world) {
  if ((view.worldToClip * Vec4(world, 1)).w <= 0) return std::nullopt;
  return view.ToPixel(world);
}

/// Grows `area` by the pixels that one triangle covers.
bool AddTriangle(const View& view, const Vertex* corners, std::optional<Rect>& area) {
  for (int i = 0; i < 3; ++i) {
    const std::optional<Vec2> pixel = PixelOf(view, corners[i].position);
    if (!pixel) return false;
    area = area ? Rect::FromCorners(glm::min(area->min(), *pixel), glm::max(area->max(), *pixel))
                : Rect::FromCorners(*pixel, *pixel);
  }
  return true;
}

/// Adds where the triangles of one pass changed, as they were and as they are. A batch that
/// paints differently, such as a rounded box that moved, changes all of its triangles.
bool AddChanges(const Pass& now, const Pass& drawn, std::span<const Texture* const> redrawn,
                std::optional<Rect>& area) {
  for (size_t i = 0; i < now.batches.size(); ++i) {
    const Batch& batch = now.batches[i];
    const bool repainted = batch.state != drawn.batches[i].state || Reads(batch.state, redrawn);
    const int end = batch.firstVertex + batch.vertexCount;
    for (int first = batch.firstVertex; first + 3 <= end; first += 3) {
      const Vertex* was = &drawn.vertices[first];
      const Vertex* is = &now.vertices[first];
      if (!repainted && SameVertices(was, is, 3)) continue;
      if (!AddTriangle(now.view, was, area) || !AddTriangle(now.view, is, area)) return false;
    }
  }
  return true;
}

}  // namespace

bool LooksAlike(const Pass& now, const Pass& drawn, float pixels) {
  if (now == drawn) return true;
  if (!SameButCorners(now, drawn)) return false;
  for (size_t i = 0; i < now.vertices.size(); ++i) {
    const Vertex& a = now.vertices[i];
    const Vertex& b = drawn.vertices[i];
    if (a.uv != b.uv || a.color != b.color) return false;
    if (a.position != b.position &&
        glm::distance(now.view.ToPixel(a.position), now.view.ToPixel(b.position)) > pixels) {
      return false;
    }
  }
  return true;
}

bool Reads(const Pass& pass, std::span<const Texture* const> textures) {
  return std::ranges::any_of(pass.batches,
                             [&](const Batch& batch) { return Reads(batch.state, textures); }) ||
         std::ranges::any_of(pass.steps,
                             [&](const PostStep& step) { return Contains(textures, step.source); });
}

std::optional<Rect> ChangedArea(std::span<const Pass> now, std::span<const Pass> drawn,
                                std::span<const Texture* const> redrawn) {
  if (now.size() != drawn.size()) return std::nullopt;
  std::optional<Rect> area;
  for (size_t i = 0; i < now.size(); ++i) {
    if (!now[i].steps.empty()) return std::nullopt;
    if (now[i] == drawn[i] && !Reads(now[i], redrawn)) continue;
    if (!SameRuns(now[i], drawn[i]) || !AddChanges(now[i], drawn[i], redrawn, area)) {
      return std::nullopt;
    }
  }
  if (!area) return Rect{};
  return Rect::FromCorners(glm::floor(area->min() - kEdgeReach),
                           glm::ceil(area->max() + kEdgeReach));
}

}  // namespace engine

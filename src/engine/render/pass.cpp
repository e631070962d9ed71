#include "engine/render/pass.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>

#include "engine/render/changed_areas.h"

namespace engine {
namespace {

const Redrawn* Find(std::span<const Redrawn> textures, const Texture* texture) {
  const auto found = std::ranges::find(textures, texture, &Redrawn::target);
  return texture && found != textures.end() ? &*found : nullptr;
}

bool Reads(const BatchState& state, std::span<const Redrawn> textures) {
  return Find(textures, state.texture) || Find(textures, state.maskTexture);
}

/// An eight-bit target cannot show a change of less than half a step in any channel, such as the
/// last of an easing that never quite arrives.
bool LooksAlike(const Color& a, const Color& b) {
  constexpr float kUnseenChange = 0.5f / 255;
  return std::abs(a.r - b.r) < kUnseenChange && std::abs(a.g - b.g) < kUnseenChange &&
         std::abs(a.b - b.b) < kUnseenChange && std::abs(a.a - b.a) < kUnseenChange;
}

/// Without perspective, UVs map to pixels alike all over a triangle.
bool IsFlat(const View& view) {
  return view.worldToClip[0][3] == 0 && view.worldToClip[1][3] == 0 && view.worldToClip[2][3] == 0;
}

bool SameButCorners(const Pass& now, const Pass& drawn) {
  return now.target == drawn.target && now.view == drawn.view &&
         now.background == drawn.background && now.meshes == drawn.meshes &&
         now.batches == drawn.batches && now.holes == drawn.holes && now.steps == drawn.steps &&
         now.vertices.size() == drawn.vertices.size();
}

/// The same batches over the same runs of vertices, whatever those now are or paint with. Meshes
/// may differ too: where they are drawn is found apart.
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

/// The pixels that one triangle covers; nothing when a corner is behind the eye.
std::optional<Rect> BoxOf(const View& view, const Vertex* corners) {
  std::optional<Rect> box;
  for (int i = 0; i < 3; ++i) {
    const std::optional<Vec2> pixel = PixelOf(view, corners[i].position);
    if (!pixel) return std::nullopt;
    box = box ? Rect::FromCorners(glm::min(box->min(), *pixel), glm::max(box->max(), *pixel))
              : Rect::FromCorners(*pixel, *pixel);
  }
  return box;
}

bool AddTriangle(const View& view, const Vertex* corners, ChangedAreas& areas) {
  const std::optional<Rect> box = BoxOf(view, corners);
  if (box) areas.Add(*box);
  return box.has_value();
}

/// Adds where the part `texels` of a texture, in UVs, shows in a triangle that did not move.
bool AddShownPart(const View& view, const Vertex* corners, const Rect& texels,
                  ChangedAreas& areas) {
  const glm::mat2 fromCorner(corners[1].uv - corners[0].uv, corners[2].uv - corners[0].uv);
  constexpr float kFlattest = 1e-12f;
  if (!IsFlat(view) || std::abs(glm::determinant(fromCorner)) < kFlattest) {
    return AddTriangle(view, corners, areas);
  }
  const std::optional<Rect> whole = BoxOf(view, corners);
  if (!whole) return false;
  const Vec2 origin = view.ToPixel(corners[0].position);
  const glm::mat2 toPixels(view.ToPixel(corners[1].position) - origin,
                           view.ToPixel(corners[2].position) - origin);
  const glm::mat2 uvToPixels = toPixels * glm::inverse(fromCorner);
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 pixel =
        origin + uvToPixels * (texels.min() + corner * texels.size() - corners[0].uv);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  const Rect part = Rect::FromCorners(min, max).Intersection(*whole);
  if (!part.IsEmpty()) areas.Add(part);
  return true;
}

/// The parts of a texture drawn again, in UVs; nothing for all of it.
std::optional<std::vector<Rect>> RedrawnTexels(const Redrawn& redrawn) {
  if (!redrawn.areas) return std::nullopt;
  const Vec2 size = redrawn.target->size();
  std::vector<Rect> texels;
  for (const Rect& area : *redrawn.areas) {
    texels.push_back(Rect::FromCorners(area.min() / size, area.max() / size));
  }
  return texels;
}

/// Adds where the triangles of one pass changed, as they were and as they are. A batch that
/// paints differently, such as a rounded box that moved, changes all of its triangles; one that
/// shows a texture drawn again changes where it shows the part drawn.
bool AddChanges(const Pass& now, const Pass& drawn, std::span<const Redrawn> redrawn,
                ChangedAreas& areas) {
  for (size_t i = 0; i < now.batches.size(); ++i) {
    const Batch& batch = now.batches[i];
    const Redrawn* source = Find(redrawn, batch.state.texture);
    const bool repainted =
        batch.state != drawn.batches[i].state || Find(redrawn, batch.state.maskTexture);
    const std::optional<std::vector<Rect>> texels = source ? RedrawnTexels(*source) : std::nullopt;
    const int end = batch.firstVertex + batch.vertexCount;
    for (int first = batch.firstVertex; first + 3 <= end; first += 3) {
      const Vertex* was = &drawn.vertices[first];
      const Vertex* is = &now.vertices[first];
      const bool moved = repainted || !SameVertices(was, is, 3);
      if (!moved && !source) continue;
      const bool added = moved || !texels
                             ? AddTriangle(now.view, was, areas) && AddTriangle(now.view, is, areas)
                             : std::ranges::all_of(*texels, [&](const Rect& part) {
                                 return AddShownPart(now.view, is, part, areas);
                               });
      if (!added) return false;
    }
  }
  return true;
}

bool ReadsAny(const MeshPasses& meshes, std::span<const Redrawn> textures) {
  return std::ranges::any_of(meshes.draws,
                             [&](const MeshDraw& draw) { return Find(textures, draw.texture); });
}

}  // namespace

bool LooksAlike(const Pass& now, const Pass& drawn, float pixels) {
  if (now == drawn) return true;
  if (!SameButCorners(now, drawn)) return false;
  for (size_t i = 0; i < now.vertices.size(); ++i) {
    const Vertex& a = now.vertices[i];
    const Vertex& b = drawn.vertices[i];
    if (a.uv != b.uv || !LooksAlike(a.color, b.color)) return false;
    if (a.position != b.position &&
        glm::distance(now.view.ToPixel(a.position), now.view.ToPixel(b.position)) > pixels) {
      return false;
    }
  }
  return true;
}

bool Reads(const Pass& pass, std::span<const Redrawn> textures) {
  return ReadsAny(pass.meshes, textures) ||
         std::ranges::any_of(pass.batches,
                             [&](const Batch& batch) { return Reads(batch.state, textures); }) ||
         std::ranges::any_of(pass.steps,
                             [&](const PostStep& step) { return Find(textures, step.source); });
}

std::optional<std::vector<Rect>> ChangedAreasOf(std::span<const Pass> now,
                                                std::span<const Pass> drawn,
                                                std::span<const Redrawn> redrawn) {
  if (now.size() != drawn.size()) return std::nullopt;
  ChangedAreas areas;
  for (size_t i = 0; i < now.size(); ++i) {
    if (!now[i].steps.empty()) return std::nullopt;
    if (now[i] == drawn[i] && !Reads(now[i], redrawn)) continue;
    if (!SameRuns(now[i], drawn[i]) || !AddChanges(now[i], drawn[i], redrawn, areas)) {
      return std::nullopt;
    }
    // A mesh that moves may show anywhere in its camera's view, and hide or show what is behind.
    if (now[i].meshes != drawn[i].meshes || ReadsAny(now[i].meshes, redrawn)) {
      areas.Add(now[i].view.viewport);
    }
  }
  return areas.Boxes();
}

Rect PixelBoundsOf(const Pass& pass, const Batch& batch) {
  constexpr float kSpare = 1;
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vertex& vertex :
       std::span(pass.vertices).subspan(batch.firstVertex, batch.vertexCount)) {
    if ((pass.view.worldToClip * Vec4(vertex.position, 1)).w <= 0) return pass.view.viewport;
    const Vec2 pixel = pass.view.ToPixel(vertex.position);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  if (min.x > max.x) return {};
  return Rect::FromCorners(min - kSpare, max + kSpare);
}

bool DrawsLessWithin(std::span<const Pass> passes, std::span<const Rect> areas) {
  size_t whole = 0, within = 0;
  for (const Pass& pass : passes) {
    for (const Batch& batch : pass.batches) {
      const auto count = static_cast<size_t>(batch.vertexCount);
      whole += count;
      const Rect bounds = PixelBoundsOf(pass, batch).Intersection(batch.state.scissor);
      for (const Rect& area : areas) within += bounds.Overlaps(area) ? count : 0;
    }
  }
  return within <= whole;
}

}  // namespace engine

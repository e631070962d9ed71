/*
 * Walks one camera's graphics in drawing order and appends their triangles, already in world
 * space, to a pass. Build derives a state from the item's clip, layers the material and holes on
 * it, and either reuses triangles of the same graphic through AddCopy or hands the item to
 * AddItem, which splits its mesh by paint for AddTriangles. Graphics that have copies get their
 * runs noted as index ranges into the pass's vertices, so the notes must be dropped when those
 * vertices are. `mesh_` is scratch space shared by clip shapes and items; nothing in it is relied
 * on between calls.
 */
#include "engine/ui/graphics/pass_builder.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_access.hpp>
#include <type_traits>

#include "engine/base/prefetch.h"
#include "engine/ui/graphics/mask.h"

namespace engine {
namespace {

/// Only small meshes are worth checking for whether they can be drawn without blending.
constexpr size_t kQuadVertices = 6;
/// How many of the graphics that have copies, drawn last, a copy looks back over.
constexpr size_t kCopiedLookBack = 8;

/// Maps world positions on a transform's plane to `(local - origin) * scale`.
Region RegionOnPlane(const Mat4& matrix, Vec2 origin, Vec2 scale) {
  const Vec3 x = matrix[0], y = matrix[1];
  const Vec3 normal = glm::cross(x, y);
  const float area = std::max(glm::dot(normal, normal), FLT_MIN);
  const Vec3 zero = Vec3(matrix[3]) + x * origin.x + y * origin.y;
  // Each vector is square to the other axis, so sheared or unevenly scaled planes map correctly.
  // With axes (2, 0, 0) and (0, 4, 0) `area` is 64 and this cross product (32, 0, 0), which gives
  // 0.5 per world unit along x at scale 1.
  const Vec3 toX = glm::cross(y, normal) * (scale.x / area);
  const Vec3 toY = glm::cross(normal, x) * (scale.y / area);
  return {{toX, -glm::dot(toX, zero)}, {toY, -glm::dot(toY, zero)}};
}

Region RoundedRegion(const Mat4& matrix, const RoundedRect& shape, float pixelsPerUnit) {
  Region region = RegionOnPlane(matrix, shape.rect.center(), Vec2(pixelsPerUnit));
  const Vec2 half = shape.rect.size() * (pixelsPerUnit / 2);
  // The radius cannot exceed half the shorter side: 100 by 40 units at 2 pixels a unit give halves
  // of 100 and 40, so a radius of 50 units drops from 100 to 40 pixels. The last value is the
  // inverse of the edge's width, which is at least one pixel.
  region.box = {half, std::min({shape.radius * pixelsPerUnit, half.x, half.y}),
                1 / std::max(2 * shape.softness * pixelsPerUnit, 1.0f)};
  return region;
}

/// Makes the last part of a mask's own mesh the mask of `state`.
void ApplyMaskShape(const Mesh& mesh, const Mat4& matrix, float pixelsPerUnit, BatchState& state) {
  // A mesh without parts, or whose last part has no vertices, adds no mask; the scissor box alone
  // then clips.
  if (mesh.parts.empty() || mesh.parts.back().firstVertex >= mesh.vertices.size()) return;
  const Mesh::Part& part = mesh.parts.back();
  if (part.paint.rounded) {
    state.features |= kRoundedMask;
    state.mask = RoundedRegion(matrix, part.paint.shape, pixelsPerUnit);
  } else if (part.paint.texture) {
    Vertex low = mesh.vertices[part.firstVertex], high = low;
    for (const Vertex& vertex : std::span(mesh.vertices).subspan(part.firstVertex)) {
      const float diagonal = vertex.position.x + vertex.position.y;
      if (diagonal < low.position.x + low.position.y) low = vertex;
      if (diagonal > high.position.x + high.position.y) high = vertex;
    }
    state.features |= kTextureMask;
    state.maskTexture = part.paint.texture;
    // Positions 0 to 100 over texture coordinates 0.25 to 0.75 scale by 0.005; the offset added
    // below puts position 50 at 0.5.
    state.mask = RegionOnPlane(matrix, low.position,
                               (high.uv - low.uv) / Vec2(high.position - low.position));
    state.mask.toX.w += low.uv.x;
    state.mask.toY.w += low.uv.y;
  }
}

void ApplyMaterial(const Material& material, BatchState& state) {
  // A texture set here wins, because ApplyPaint takes the paint's own only when this is null.
  state.texture = material.mainTexture.get();
  switch (material.shader) {
    case Shader::Default:
    case Shader::Unlit:  // The two of meshes paint a graphic as the default does.
    case Shader::Lit:
      break;
    case Shader::Additive:
      state.features |= kAdditive;
      break;
    case Shader::Grayscale:
      state.features |= kGrayscale;
      state.parameters.x = material.GetFloat("_EffectAmount", 1);
      break;
    case Shader::Blind:
      state.features |= kBlind;
      state.parameters = {material.GetFloat("_Range"), material.GetFloat("_Cutoff", 1)};
      break;
    case Shader::AlphaMask:
      if (!material.maskTexture) break;
      // The state has room for one mask, so this one takes the place of the clip's shape; the
      // scissor stays.
      state.features = (state.features & ~kRoundedMask) | kTextureMask;
      state.maskTexture = material.maskTexture.get();
      state.mask = {glm::row(material.maskMatrix, 0), glm::row(material.maskMatrix, 1)};
      break;
  }
}

void ApplyHoles(const DrawOrder& order, const DrawOrder::Item& item, BatchState& state,
                Pass& pass) {
  for (const DrawOrder::Hole& hole : order.holes()) {
    // Items are matched by address, so `item` must be the very element held by the order, not a
    // copy. Once `kMostHoles` is reached, further holes are ignored.
    if (&order.items()[hole.item] != &item || state.holeCount == kMostHoles) continue;
    const Rect box = pass.view.PixelBounds(hole.placement.matrix, hole.placement.rect);
    if (box.IsEmpty()) continue;
    // A hole takes two entries, so six entries already present make this one number 3. The item's
    // other holes follow it in a row.
    if (state.holeCount++ == 0) state.firstHole = static_cast<int>(pass.holes.size() / 2);
    state.features |= kHoles;
    const float radius = hole.mask->radius * pass.view.PixelsPerUnit(hole.placement.matrix);
    pass.holes.emplace_back(box.center(), box.size() / 2.0f);
    pass.holes.emplace_back(std::min({radius, box.width / 2, box.height / 2}));
  }
}

void ApplyPaint(const Paint& paint, const Mat4& matrix, float pixelsPerUnit, Color tint,
                BatchState& state) {
  if (!state.texture) state.texture = paint.texture;
  if (state.texture) {
    state.features |=
        state.texture->bitmap().format == PixelFormat::Alpha ? kAlphaTexture : kColorTexture;
  }
  if (paint.outlineTexels != Vec2(0) && (state.features & kAlphaTexture)) {
    state.features |= kGlyphOutline;
    state.glyphOutline = paint.outlineTexels;
    state.glyphFill = paint.outlineFill;
  }
  if (paint.additive) state.features |= kAdditive;
  if (!paint.rounded) return;
  state.features |= kRounded;
  state.shape = RoundedRegion(matrix, paint.shape, pixelsPerUnit);
  if (paint.shape.outline > 0) {
    state.features |= kOutlined;
    state.outline = paint.shape.outline * pixelsPerUnit;
    // Tinted here because the tint in AddTriangles reaches only the vertex colours.
    state.outlineColor = paint.shape.outlineColor * tint;
  }
}

/// Neighbouring graphics mostly share their state, and the byte comparison settles those at a
/// fraction of the cost of comparing each field; the fields decide only where the bytes differ.
bool IsSameState(const BatchState& a, const BatchState& b) {
  static_assert(std::is_trivially_copyable_v<BatchState>);
  return std::memcmp(&a, &b, sizeof(BatchState)) == 0 || a == b;
}

bool IsOpaqueQuad(std::span<const Vertex> vertices, const BatchState& state) {
  // The only feature allowed is a colour texture: a mask, hole or rounded edge could let what lies
  // below show through. Alpha is read after tinting, so a faded graphic does not pass.
  return vertices.size() == kQuadVertices && (state.features & ~kColorTexture) == 0 &&
         (!state.texture || state.texture->bitmap().format == PixelFormat::Opaque) &&
         std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
}

/// `quad` is in the order of Mesh::AddQuad.
bool QuadFillsView(std::span<const Vertex> quad, const View& view) {
  constexpr float kReach = 0.9999f;
  const auto reaches = [&](int vertex, float x, float y) {
    const Vec4 clip = view.worldToClip * Vec4(quad[vertex].position, 1);
    // Requiring w to be exactly 1 turns away perspective views, and the slightly lower reach
    // forgives rounding. Vertices 0, 1, 2 and 4 are the corners clockwise from the top left.
    return clip.w == 1 && clip.x * x >= kReach && clip.y * y >= kReach;
  };
  return reaches(0, -1, 1) && reaches(1, 1, 1) && reaches(2, 1, -1) && reaches(4, -1, -1);
}

}  // namespace

bool PassBuilder::Build(DrawOrder& order, const Camera* camera, Pass& pass) {
  viewportIsFilled_ = false;
  drawn_.clear();
  runs_.clear();
  int clip = DrawOrder::kNone;
  BatchState clipState = StateOfClip(order, clip, pass.view);
  const std::vector<const DrawOrder::Item*>& items = order.ItemsOf(camera);
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawOrder::Item* item = items[i];
    // The graphics lie apart in memory: the next one is fetched while this one is built.
    if (i + 1 < items.size()) Prefetch(items[i + 1]->graphic);
    if (item->hidden || item->scope.alpha * item->graphic->tint.a <= 0) continue;
    // Worked out only when the clip changes from one item to the next, since StateOfClip may build
    // a whole mesh.
    if (item->scope.clip != clip) {
      clip = item->scope.clip;
      clipState = StateOfClip(order, clip, pass.view);
    }
    if (clipState.scissor.IsEmpty()) continue;
    BatchState state = clipState;
    if (item->graphic->material) ApplyMaterial(*item->graphic->material, state);
    ApplyHoles(order, *item, state, pass);
    // A repeat stands as its item did, and so is drawn as a copy of the same graphic.
    const Graphic* original = item->repeat ? item->graphic : item->graphic->copyOf();
    if (original && AddCopy(*item, *original, state, pass)) continue;
    const bool noted = item->repeated || item->graphic->isCopied();
    const size_t firstRun = runs_.size();
    notingRuns_ = noted;
    runsLost_ = false;
    Guarded([&] { AddItem(*item, state, pass); });
    notingRuns_ = false;
    if (noted) NoteDrawn(*item, state, firstRun);
  }
  return viewportIsFilled_;
}

// `runsLost_` has to be tested first: once the notes were cleared, `firstRun` may lie beyond the
// end of `runs_`, where taking a subspan is undefined.
void PassBuilder::NoteDrawn(const DrawOrder::Item& item, const BatchState& inherited,
                            size_t firstRun) {
  // Runs that cut holes, or that may have cleared what was drawn before them, are not repeated.
  const bool repeatable = !runsLost_ && (inherited.features & kHoles) == 0 &&
                          std::ranges::none_of(std::span(runs_).subspan(firstRun),
                                               [](const Run& run) { return run.state.opaque; });
  if (!repeatable) return;
  const Color tint = item.graphic->tint.WithAlpha(item.graphic->tint.a * item.scope.alpha);
  drawn_.push_back({item.graphic, item.placement.matrix, item.placement.rect, tint, inherited,
                    firstRun, runs_.size() - firstRun});
}

bool PassBuilder::AddCopy(const DrawOrder::Item& item, const Graphic& original,
                          const BatchState& inherited, Pass& pass) {
  const Color tint = item.graphic->tint.WithAlpha(item.graphic->tint.a * item.scope.alpha);
  // With 20 graphics noted this gives 12, so the loop visits 19 down to 12. Counting with `i-- >
  // from` keeps the unsigned index from wrapping at 0.
  const size_t from = drawn_.size() > kCopiedLookBack ? drawn_.size() - kCopiedLookBack : 0;
  for (size_t i = drawn_.size(); i-- > from;) {
    const Drawn& drawn = drawn_[i];
    // The newest drawing of the original decides alone: if it does not match, the method gives up
    // without trying older ones.
    if (drawn.graphic != &original) continue;
    // A repeat stands as its item does by the walk's own making.
    if (!item.repeat &&
        (drawn.matrix != item.placement.matrix || drawn.rect != item.placement.rect ||
         drawn.tint != tint || !IsSameState(drawn.inherited, inherited)))
      return false;
    // Replays the runs as batches over vertices already in the pass; none are added. A batch is
    // one unbroken range, so it is extended here only when the run starts where it ends and shares
    // its state.
    for (const Run& run : std::span(runs_).subspan(drawn.firstRun, drawn.runCount)) {
      Batch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
      if (last && last->firstVertex + last->vertexCount == run.firstVertex &&
          IsSameState(last->state, run.state)) {
        last->vertexCount += run.vertexCount;
      } else {
        pass.batches.push_back({run.state, run.firstVertex, run.vertexCount});
      }
    }
    // A copy may have copies of its own: it stands for the same runs.
    if (!item.repeat && item.graphic->isCopied()) {
      // Copied by value first, because `drawn` refers into the vector that push_back may move.
      Drawn copy = drawn;
      copy.graphic = item.graphic;
      drawn_.push_back(copy);
    }
    return true;
  }
  return false;
}

BatchState PassBuilder::StateOfClip(const DrawOrder& order, int clip, const View& view) {
  BatchState state{.scissor = order.ClipBounds(clip, view)};
  while (clip != DrawOrder::kNone && !order.clips()[clip].shape) clip = order.clips()[clip].outer;
  if (clip == DrawOrder::kNone || state.scissor.IsEmpty()) return state;

  const auto& [placement, shape, outer] = order.clips()[clip];
  const float pixelsPerUnit = view.PixelsPerUnit(placement.matrix);
  // The shape counts even when the mask's graphic is transparent.
  const Color color = std::exchange(shape->color, Color::White());
  mesh_.Clear();
  // FillMesh is called directly, as FilledMesh would keep a mesh made with the borrowed white; the
  // colour is put back just below.
  Guarded([&] { shape->FillMesh(mesh_, {placement.rect, pixelsPerUnit}); });
  shape->color = color;
  ApplyMaskShape(mesh_, placement.matrix, pixelsPerUnit, state);
  return state;
}

void PassBuilder::AddItem(const DrawOrder::Item& item, const BatchState& inherited, Pass& pass) {
  const Mat4& matrix = item.placement.matrix;
  const float pixelsPerUnit = pass.view.PixelsPerUnit(matrix);
  // Written as a negation so that NaN is turned away along with zero and negative scales.
  if (!(pixelsPerUnit > 0) || std::isinf(pixelsPerUnit)) return;
  const MeshContext context{item.placement.rect, pixelsPerUnit};
  // Read where the graphic keeps it: most graphics are unchanged from the frame before.
  const Mesh& mesh = item.modified ? item.graphic->BuiltMesh(mesh_, context).mesh
                                   : item.graphic->FilledMesh(mesh_, context).mesh;
  const Color tint = item.graphic->tint.WithAlpha(item.graphic->tint.a * item.scope.alpha);
  const auto add = [&](size_t begin, size_t end, const Paint& paint) {
    if (begin >= end) return;
    // Each part starts afresh from the inherited state, so one part's rounding or texture does not
    // reach the next.
    BatchState state = inherited;
    ApplyPaint(paint, matrix, pixelsPerUnit, tint, state);
    AddTriangles(std::span(mesh.vertices).subspan(begin, end - begin), matrix, tint, state, pass);
  };
  // The vertices before the first part take the plain paint.
  add(0, mesh.parts.empty() ? mesh.vertices.size() : mesh.parts.front().firstVertex, Paint());
  for (size_t i = 0; i < mesh.parts.size(); ++i) {
    const size_t end = i + 1 < mesh.parts.size()
                           ? std::min(mesh.vertices.size(), mesh.parts[i + 1].firstVertex)
                           : mesh.vertices.size();
    add(mesh.parts[i].firstVertex, end, mesh.parts[i].paint);
  }
}

void PassBuilder::AddTriangles(std::span<const Vertex> vertices, const Mat4& matrix, Color tint,
                               BatchState& state, Pass& pass) {
  int first = static_cast<int>(pass.vertices.size());
  const int count = static_cast<int>(vertices.size());
  // Each vertex is written once, already in world space: this runs for every graphic drawn.
  pass.vertices.resize(pass.vertices.size() + vertices.size());
  // `vertices` must not lie in the pass itself, because the resize above may move its storage.
  const std::span<Vertex> added = std::span(pass.vertices).last(count);
  const Vec4 x = matrix[0], y = matrix[1], z = matrix[2], origin = matrix[3];
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& vertex = vertices[i];
    const Vec3 at = vertex.position;
    added[i] = {x * at.x + y * at.y + z * at.z + origin, vertex.uv, vertex.color * tint};
  }

  state.opaque = IsOpaqueQuad(added, state);
  // An opaque quad over the whole unclipped view hides all that was drawn before it, so earlier
  // vertices and batches are dropped.
  if (state.opaque && state.scissor == pass.view.viewport && QuadFillsView(added, pass.view)) {
    // `exchange` yields the old start for the erase and leaves `first` at 0, where the quad now
    // begins: from 120 with six vertices, only 0 to 5 remain.
    pass.vertices.erase(pass.vertices.begin(), pass.vertices.begin() + std::exchange(first, 0));
    pass.batches.clear();
    viewportIsFilled_ = true;
    // What was noted for copies stood in the vertices now gone.
    drawn_.clear();
    runs_.clear();
    runsLost_ = true;
  }
  if (notingRuns_) runs_.push_back({state, first, count});
  if (!pass.batches.empty() && IsSameState(pass.batches.back().state, state)) {
    pass.batches.back().vertexCount += count;
  } else {
    pass.batches.push_back({state, first, count});
  }
}

}  // namespace engine

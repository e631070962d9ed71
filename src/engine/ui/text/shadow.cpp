#include "engine/ui/text/shadow.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numbers>
#include <utility>

#include "engine/render/pass.h"

namespace engine {
namespace {

constexpr size_t kOutlineCopies = 8;
constexpr size_t kQuadVertices = 6;
// How far the texels a unit spans may differ between the glyphs of one outlined part.
constexpr float kScaleTolerance = 1e-3f;
// The shader's step is rounded to this part of a texel, so that texts drawn alike share a batch.
constexpr float kStepsPerTexel = 64;
// Texels beyond the reach of the copies that must be empty too, for the filter.
constexpr float kFilterTexels = 1;

struct PartSpan {
  size_t begin, end;
};

PartSpan SpanOf(const Mesh& mesh, size_t part) {
  return {mesh.parts[part].firstVertex,
          part + 1 < mesh.parts.size() ? mesh.parts[part + 1].firstVertex : mesh.vertices.size()};
}

// The vertices of `source`'s part, moved by `offset`.
void AppendPart(Mesh& mesh, const Mesh& source, size_t part, Vec2 offset) {
  const auto [begin, end] = SpanOf(source, part);
  if (begin >= end) return;
  Paint paint = source.parts[part].paint;
  paint.shape.rect.x += offset.x;
  paint.shape.rect.y += offset.y;
  mesh.SetPaint(paint);
  for (size_t i = begin; i < end; ++i) {
    Vertex vertex = source.vertices[i];
    vertex.position += Vec3(offset, 0);
    mesh.vertices.push_back(vertex);
  }
}

// Bit for bit: a difference that compares equal only costs the copies made again.
bool SameVertices(std::span<const Vertex> a, std::span<const Vertex> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

bool SameParts(std::span<const Mesh::Part> a, std::span<const Mesh::Part> b) {
  return std::ranges::equal(a, b, [](const Mesh::Part& x, const Mesh::Part& y) {
    return x.firstVertex == y.firstVertex && x.paint == y.paint;
  });
}

bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

// A quad as Mesh::AddQuad lays it out, upright, flat and of one colour.
struct Quad {
  Rect rect, uv;
  float z;
  Color color;
};

std::optional<Quad> ReadQuad(std::span<const Vertex> v) {
  const Vertex &topLeft = v[0], &topRight = v[1], &bottomRight = v[2], &bottomLeft = v[4];
  const auto level = [](const Vertex& a, const Vertex& b) {
    return a.position.y == b.position.y && a.uv.y == b.uv.y;
  };
  const auto plumb = [](const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.uv.x == b.uv.x;
  };
  if (!SameVertex(v[3], bottomRight) || !SameVertex(v[5], topLeft) || !level(topLeft, topRight) ||
      !level(bottomLeft, bottomRight) || !plumb(topLeft, bottomLeft) ||
      !plumb(topRight, bottomRight)) {
    return std::nullopt;
  }
  for (const Vertex* corner : {&topRight, &bottomRight, &bottomLeft}) {
    if (corner->color != topLeft.color || corner->position.z != topLeft.position.z) {
      return std::nullopt;
    }
  }
  return Quad{Rect::FromCorners(Vec2(bottomLeft.position), Vec2(topRight.position)),
              Rect::FromCorners(bottomLeft.uv, topRight.uv), topLeft.position.z, topLeft.color};
}

}  // namespace

COMPONENT(Shadow)
COMPONENT(Outline)

void Shadow::ModifyMesh(Mesh& mesh) { mesh = ModifiedMesh({mesh}, mesh).mesh; }

KeptMesh Shadow::ModifiedMesh(KeptMesh mesh, Mesh&) {
  if (!IsMadeOf(mesh)) {
    KeepOriginal(mesh.mesh);
    originalVersion_ = mesh.version;
    made_.Clear();
    AddEffect(made_);
    madeWith_ = std::pair(effectColor, effectDistance);
    madeVersion_ = NewMeshVersion();
  }
  return {made_, madeVersion_};
}

bool Shadow::IsMadeOf(KeptMesh mesh) const {
  if (madeWith_ != std::pair(effectColor, effectDistance)) return false;
  if (mesh.version != 0) return mesh.version == originalVersion_;
  return SameVertices(mesh.mesh.vertices, original_.vertices) &&
         SameParts(mesh.mesh.parts, std::span(original_.parts).subspan(addedPart_ ? 1 : 0));
}

void Shadow::AddEffect(Mesh& mesh) {
  AddCopies(mesh, {&effectDistance, 1});
  AddOriginal(mesh);
}

void Shadow::KeepOriginal(const Mesh& mesh) {
  original_ = mesh;
  addedPart_ = original_.parts.empty() || original_.parts.front().firstVertex > 0;
  if (addedPart_) original_.parts.insert(original_.parts.begin(), {0, Paint()});
  copied_.assign(original_.parts.size(), true);
  paints_.clear();
  for (const Mesh::Part& part : original_.parts) paints_.push_back(part.paint);
}

void Shadow::AddCopies(Mesh& mesh, std::span<const Vec2> offsets) {
  for (const Vec2 offset : offsets) {
    const size_t start = mesh.vertices.size();
    for (size_t i = 0; i < original_.parts.size(); ++i) {
      if (copied_[i]) AppendPart(mesh, original_, i, offset);
    }
    for (Vertex& vertex : std::span(mesh.vertices).subspan(start)) {
      vertex.color = effectColor.WithAlpha(effectColor.a * vertex.color.a);
    }
  }
}

void Shadow::AddOriginal(Mesh& mesh) {
  for (size_t i = 0; i < original_.parts.size(); ++i) {
    const auto [begin, end] = SpanOf(original_, i);
    if (begin >= end) continue;
    mesh.SetPaint(paints_[i]);
    mesh.vertices.insert(mesh.vertices.end(), original_.vertices.begin() + ptrdiff_t(begin),
                         original_.vertices.begin() + ptrdiff_t(end));
  }
}

// The shader's outline quad of a glyph reaches the distance beyond the glyph's, and reads the
// picture as far again beyond that.
float Outline::reach() const {
  return 2 * std::max(std::abs(effectDistance.x), std::abs(effectDistance.y));
}

void Outline::AddEffect(Mesh& mesh) {
  filled_.assign(original_.vertices.size(), false);
  bool leading = effectColor.a > 0;
  for (size_t i = 0; i < original_.parts.size(); ++i) {
    const auto [begin, end] = SpanOf(original_, i);
    const std::optional<Vec2> step = ShaderStep(i);
    if (!step) {
      leading &= begin >= end;
      continue;
    }
    paints_[i].outlineTexels = *step;
    copied_[i] = false;
    if (MarkFilled(i, leading)) paints_[i].outlineFill = 1 / effectColor.a;
    AddOutlineQuads(mesh, i, paints_[i]);
  }
  // Copies of one colour blended over each other give the same picture in any order, so these may
  // follow the shader's outlines.
  std::array<Vec2, kOutlineCopies> offsets;
  for (size_t i = 0; i < offsets.size(); ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kOutlineCopies;
    offsets[i] = effectDistance * Vec2(std::cos(angle), std::sin(angle));
  }
  AddCopies(mesh, offsets);
  AddUnfilled(mesh);
}

// The copies stay where the shader would not draw what they do: a picture that tiles or has
// colours, another shape than upright quads, colours that change across a quad (the copies would
// move them), or too little room round the quads for the reads.
std::optional<Vec2> Outline::ShaderStep(size_t part) const {
  const Paint& paint = original_.parts[part].paint;
  const auto [begin, end] = SpanOf(original_, part);
  if (!paint.texture || paint.texture->bitmap().format != PixelFormat::Alpha ||
      paint.texture->repeat || paint.rounded || paint.additive || paint.clearTexels <= 0 ||
      effectDistance.x == 0 || effectDistance.y == 0 || (end - begin) % kQuadVertices != 0) {
    return std::nullopt;
  }
  const Vec2 pageSize = paint.texture->size();
  std::optional<Vec2> texelsPerUnit;
  for (size_t i = begin; i < end; i += kQuadVertices) {
    const std::optional<Quad> quad =
        ReadQuad(std::span(original_.vertices).subspan(i, kQuadVertices));
    if (!quad) return std::nullopt;
    if (quad->rect.size() == Vec2(0)) continue;  // Drawn by neither.
    if (quad->rect.IsEmpty() || quad->uv.IsEmpty() || quad->uv.min().x < 0 ||
        quad->uv.max().x > 1) {
      return std::nullopt;
    }
    const Vec2 scale = quad->uv.size() * pageSize / quad->rect.size();
    if (!texelsPerUnit) texelsPerUnit = scale;
    if (glm::any(
            glm::greaterThan(glm::abs(scale / *texelsPerUnit - 1.0f), Vec2(kScaleTolerance)))) {
      return std::nullopt;
    }
  }
  if (!texelsPerUnit) return std::nullopt;
  const Vec2 step = glm::abs(effectDistance) * *texelsPerUnit;
  if (glm::any(glm::greaterThan(2.0f * step + kFilterTexels, Vec2(paint.clearTexels)))) {
    return std::nullopt;
  }
  return glm::max(glm::round(step * kStepsPerTexel) / kStepsPerTexel, Vec2(1 / kStepsPerTexel));
}

// Layers of one colour blended over each other give the same picture in any order, so a glyph of
// the outline's colour may be drawn with its outline, before the outlines of the glyphs after it,
// while every glyph drawn before it is of that colour too.
bool Outline::MarkFilled(size_t part, bool& leading) {
  const auto [begin, end] = SpanOf(original_, part);
  bool any = false;
  for (size_t i = begin; i < end && leading; i += kQuadVertices) {
    const Quad quad = *ReadQuad(std::span(original_.vertices).subspan(i, kQuadVertices));
    if (quad.rect.size() == Vec2(0)) continue;
    leading = quad.color.WithAlpha(1) == effectColor.WithAlpha(1);
    if (leading) std::fill_n(filled_.begin() + ptrdiff_t(i), kQuadVertices, true);
    any |= leading;
  }
  return any;
}

void Outline::AddOutlineQuads(Mesh& mesh, size_t part, const Paint& paint) const {
  const auto [begin, end] = SpanOf(original_, part);
  mesh.SetPaint(paint);
  const Vec2 grow = glm::abs(effectDistance);
  for (size_t i = begin; i < end; i += kQuadVertices) {
    const Quad quad = *ReadQuad(std::span(original_.vertices).subspan(i, kQuadVertices));
    if (quad.rect.size() == Vec2(0)) continue;
    const Vec2 uvGrow = grow * quad.uv.size() / quad.rect.size();
    const Rect rect = Rect::FromCorners(quad.rect.min() - grow, quad.rect.max() + grow);
    const Vec2 shift(filled_[i] ? 2 * kOutlineUvShift : kOutlineUvShift, 0);
    const Rect uv =
        Rect::FromCorners(quad.uv.min() - uvGrow + shift, quad.uv.max() + uvGrow + shift);
    const size_t first = mesh.vertices.size();
    mesh.AddQuad(rect, uv, effectColor.WithAlpha(effectColor.a * quad.color.a));
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.position.z = quad.z;
  }
}

void Outline::AddUnfilled(Mesh& mesh) {
  for (size_t i = 0; i < original_.parts.size(); ++i) {
    const auto [begin, end] = SpanOf(original_, i);
    bool painted = false;
    for (size_t from = begin; from < end;) {
      if (filled_[from]) {
        ++from;
        continue;
      }
      const size_t to =
          std::find(filled_.begin() + ptrdiff_t(from), filled_.begin() + ptrdiff_t(end), true) -
          filled_.begin();
      if (!std::exchange(painted, true)) mesh.SetPaint(paints_[i]);
      mesh.vertices.insert(mesh.vertices.end(), original_.vertices.begin() + ptrdiff_t(from),
                           original_.vertices.begin() + ptrdiff_t(to));
      from = to;
    }
  }
}

}  // namespace engine

#include "engine/ui/text/shadow.h"

#include <array>
#include <numbers>

namespace engine {
namespace {

constexpr size_t kOutlineCopies = 8;

// Returns the vertices that were added.
std::span<Vertex> AppendShifted(Mesh& mesh, const Mesh& source, Vec2 offset) {
  const size_t start = mesh.vertices.size();
  for (size_t i = 0; i < source.parts.size(); ++i) {
    const size_t end =
        i + 1 < source.parts.size() ? source.parts[i + 1].firstVertex : source.vertices.size();
    Paint paint = source.parts[i].paint;
    paint.shape.rect.x += offset.x;
    paint.shape.rect.y += offset.y;
    mesh.SetPaint(paint);
    mesh.vertices.insert(mesh.vertices.end(), source.vertices.data() + source.parts[i].firstVertex,
                         source.vertices.data() + end);
  }
  const std::span added = std::span(mesh.vertices).subspan(start);
  for (Vertex& vertex : added) vertex.position += Vec3(offset, 0);
  return added;
}

}  // namespace

COMPONENT(Shadow)
COMPONENT(Outline)

void Shadow::AddCopies(Mesh& mesh, std::span<const Vec2> offsets) {
  original_ = mesh;
  mesh.Clear();
  for (const Vec2 offset : offsets) {
    for (Vertex& vertex : AppendShifted(mesh, original_, offset)) {
      vertex.color = effectColor.WithAlpha(effectColor.a * vertex.color.a);
    }
  }
  AppendShifted(mesh, original_, Vec2(0));
}

void Outline::ModifyMesh(Mesh& mesh) {
  std::array<Vec2, kOutlineCopies> offsets;
  for (size_t i = 0; i < offsets.size(); ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kOutlineCopies;
    offsets[i] = effectDistance * Vec2(std::cos(angle), std::sin(angle));
  }
  AddCopies(mesh, offsets);
}

}  // namespace engine

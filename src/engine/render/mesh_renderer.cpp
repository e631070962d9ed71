/*
 * Keeps the list of enabled mesh renderers, which MeshPassBuilder walks for each camera, and works
 * out a renderer's box in the world.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/enabled_list.h"
#include "engine/scene/transform.h"

namespace engine {

COMPONENT(MeshRenderer)

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
  return EnabledList<MeshRenderer>::All();
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Join(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Leave(this); }

Ref<Material> MeshRenderer::material() const {
  return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetMaterial(const Ref<Material>& material) {
  if (materials.empty()) {
    // A null material is stored too, so the list is then no longer empty.
    materials.push_back(material);
  } else {
    materials.front() = material;
  }
}

std::pair<Vec3, Vec3> MeshRenderer::WorldBounds() const {
  if (!mesh) return {transform()->position(), transform()->position()};
  const auto [low, high] = mesh->Bounds();
  const Mat4 matrix = transform()->localToWorldMatrix();
  Vec3 min(INFINITY), max(-INFINITY);
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 choose high over low in x, y and z: corner 5 is (high.x, low.y, high.z). All
    // eight are needed, since a rotation can make any of them the outermost.
    const Vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                     corner & 4 ? high.z : low.z);
    const Vec3 world = matrix * Vec4(local, 1);
    min = glm::min(min, world);
    max = glm::max(max, world);
  }
  return {min, max};
}

}  // namespace engine

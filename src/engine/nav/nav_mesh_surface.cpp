/*
 * Gathers the meshes under an object into one world-space geometry, bakes it on first use and
 * answers nearest-point queries on the result. Agents find surfaces through the enabled list,
 * build their own queries on the mesh, and compare revisions to notice a new bake.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/base/enabled_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

COMPONENT(NavMeshSurface)

const std::vector<NavMeshSurface*>& NavMeshSurface::Enabled() {
  return EnabledList<NavMeshSurface>::All();
}

void NavMeshSurface::OnEnable() { EnabledList<NavMeshSurface>::Join(this); }
void NavMeshSurface::OnDisable() { EnabledList<NavMeshSurface>::Leave(this); }

const NavMesh* NavMeshSurface::navMesh() {
  if (!baked_) Bake();
  return mesh_.get();
}

std::optional<NavPoint> NavMeshSurface::Nearest(Vec3 point, Vec3 reach) {
  return navMesh() ? query_->Nearest(point, reach) : std::nullopt;
}

void NavMeshSurface::Bake() {
  const NavBakeSettings settings{.agentRadius = agentRadius,
                                 .agentHeight = agentHeight,
                                 .maxClimb = maxClimb,
                                 .maxSlope = maxSlope};
  // The query points into the old mesh, so it goes before that mesh is replaced.
  query_.reset();
  mesh_ = NavMesh::Load(NavMesh::Bake(Geometry(), settings));
  if (mesh_) query_ = std::make_unique<NavQuery>(*mesh_);
  // Set even when no mesh came out, so that barren ground is not baked again at each request.
  baked_ = true;
  ++revision_;
}

NavGeometry NavMeshSurface::Geometry() const {
  NavGeometry geometry;
  for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled() || !renderer->mesh || renderer->mesh->isSkinned()) continue;
    const MeshData& mesh = *renderer->mesh;
    const Mat4 toWorld = renderer->transform()->localToWorldMatrix();
    // Indices are local to their mesh: after one of 8 positions, the next mesh's index 0 becomes
    // 8.
    const auto first = static_cast<uint32_t>(geometry.positions.size());
    for (const Vec3& position : mesh.positions) {
      geometry.positions.push_back(Vec3(toWorld * Vec4(position, 1)));
    }
    for (const uint32_t index : mesh.indices) geometry.indices.push_back(first + index);
  }
  return geometry;
}

}  // namespace engine

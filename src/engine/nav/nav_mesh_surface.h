#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The walkable ground of the meshes under its object, for navigation agents. It is baked, in
/// world space, when an agent first asks for it; a room moved afterwards is baked again only by
/// Bake. Skinned meshes (characters) are left out.
class NavMeshSurface : public Component {
 public:
  /// Those that are enabled on active objects, in the order they were enabled.
  static const std::vector<NavMeshSurface*>& Enabled();

  /// Null when nothing under it can be walked on.
  const NavMesh* navMesh();
  /// The nearest point of the ground within `reach` of `point` along each axis.
  std::optional<NavPoint> Nearest(Vec3 point, Vec3 reach);
  void Bake();
  /// Changes with each bake, so that an agent on the old mesh finds its place again.
  int revision() const { return revision_; }

  float agentRadius = 0.3f;
  float agentHeight = 1.6f;
  float maxClimb = 0.3f;  ///< The highest step walked up or down.
  float maxSlope = 45;    ///< Degrees.
  FIELDS(NavMeshSurface, agentRadius, agentHeight, maxClimb, maxSlope)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavGeometry Geometry() const;

  std::unique_ptr<NavMesh> mesh_;
  /// For finding places, which keeps no state between searches.
  std::unique_ptr<NavQuery> query_;
  bool baked_ = false;
  int revision_ = 0;
};

}  // namespace engine

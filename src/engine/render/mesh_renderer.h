#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

namespace engine {

/// What a skinned renderer hands to drawing for the present frame. The spans must hold until the
/// frame is drawn; empty ones leave the mesh as it is.
struct MeshPose {
  /// From the mesh's bind space to the world, one for each bind pose; the renderer's own
  /// transform then no longer applies.
  std::span<const Mat4> bones;
  /// The mesh's positions and normals as its blend shapes have moved them, one per vertex.
  std::span<const Vec3> positions;
  std::span<const Vec3> normals;
  /// Must change whenever `positions` or `normals` do, so that they go to the device again.
  uint64_t revision = 0;
};

/// Draws a mesh with the cameras that see its object's layer, in 3D: opaque materials with the
/// depth test before transparent ones, and both before the canvases of the same camera.
class MeshRenderer : public Component {
 public:
  /// Those that are enabled on active objects, in the order they were enabled.
  static const std::vector<MeshRenderer*>& Enabled();

  /// The first material; setting it replaces only that one.
  Ref<Material> material() const;
  void SetMaterial(const Ref<Material>& material);
  /// For a skinned mesh, the bone matrices and shaped positions of this frame.
  virtual MeshPose pose() const { return {}; }
  /// The box around the mesh in the world, as the renderer would draw it now.
  std::pair<Vec3, Vec3> WorldBounds() const;

  OptionalRef<MeshData> mesh;
  /// One for each primitive's material index; a primitive without one is drawn plain white.
  std::vector<Ref<Material>> materials;
  /// Whether the lights' shadows darken a lit material; every opaque material casts them.
  bool receiveShadows = true;
  FIELDS(MeshRenderer, mesh, materials, receiveShadows)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

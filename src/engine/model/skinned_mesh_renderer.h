#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace engine {

/// Draws a mesh moved by its bones and shaped by its blend shapes. Weights are 0..100 by shape
/// index; an index that names no shape, such as the -1 of a name not found, is ignored.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  int blendShapeCount() const;
  /// -1 when the mesh has no shape of that name.
  int GetBlendShapeIndex(std::string_view name) const;
  /// 0 for an index that names no shape.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  /// Where the weight of a shape is kept, for clips to drive; null for an index that names none.
  /// It stays in place while the mesh does.
  float* BlendShapeWeightSlot(int index);

  /// Bone matrices from the bones as they stand now, and shaped positions when any weight is set.
  MeshPose pose() const override;

  /// One for each of the mesh's bind poses; a missing one follows this renderer's own object.
  std::vector<OptionalRef<Transform>> bones;
  OptionalRef<Transform> rootBone;
  FIELDS(SkinnedMeshRenderer, bones, rootBone, weights_)

 private:
  void Shape() const;

  /// Indexed by shape; shorter than the mesh's list until a weight is set.
  std::vector<float> weights_;
  mutable std::vector<Mat4> boneMatrices_;
  mutable std::vector<Vec3> positions_;
  mutable std::vector<Vec3> normals_;
  /// The weights and mesh that `positions_` were shaped for.
  mutable std::vector<float> shapedWeights_;
  mutable uint64_t shapedMeshRevision_ = UINT64_MAX;
  mutable uint64_t revision_ = 0;
};

}  // namespace engine

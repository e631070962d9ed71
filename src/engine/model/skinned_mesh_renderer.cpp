/*
 * Keeps the blend shape weights and makes the pose to draw. Bone matrices are computed anew on
 * each call of pose(), while shaped vertices are cached and redone only when the weights or the
 * mesh's revision change. Both live in mutable members that a const call fills, so calls on one
 * renderer must not overlap.
 */
#include "engine/model/skinned_mesh_renderer.h"

#include <algorithm>

namespace engine {

COMPONENT(SkinnedMeshRenderer)

int SkinnedMeshRenderer::blendShapeCount() const {
  return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  for (int i = 0; i < blendShapeCount(); ++i) {
    if (mesh->blendShapes[i].name == name) return i;
  }
  return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && size_t(index) < weights_.size() ? weights_[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (float* slot = BlendShapeWeightSlot(index)) *slot = weight;
}

float* SkinnedMeshRenderer::BlendShapeWeightSlot(int index) {
  if (index < 0 || index >= blendShapeCount()) return nullptr;
  // Grows to the full count at once, so asking for another shape later does not move slots already
  // handed out.
  if (weights_.size() < size_t(blendShapeCount())) weights_.resize(blendShapeCount(), 0);
  return &weights_[index];
}

MeshPose SkinnedMeshRenderer::pose() const {
  if (!mesh) return {};
  MeshPose pose;
  if (mesh->isSkinned()) {
    const Mat4 own = transform()->localToWorldMatrix();
    boneMatrices_.resize(mesh->bindPoses.size());
    for (size_t i = 0; i < boneMatrices_.size(); ++i) {
      // With two bones and three bind poses, the third matrix uses this object's own transform.
      const bool placed = i < bones.size() && bones[i];
      boneMatrices_[i] = (placed ? bones[i]->localToWorldMatrix() : own) * mesh->bindPoses[i];
    }
    pose.bones = boneMatrices_;
  }
  const bool shaped = std::ranges::any_of(weights_, [](float weight) { return weight != 0; });
  // With all weights at zero the pose carries no positions, and the cached ones stay untouched.
  if (!shaped) return pose;
  if (shapedWeights_ != weights_ || shapedMeshRevision_ != mesh->revision()) Shape();
  pose.positions = positions_;
  if (!mesh->normals.empty()) pose.normals = normals_;
  pose.revision = revision_;
  return pose;
}

void SkinnedMeshRenderer::Shape() const {
  positions_.assign(mesh->positions.begin(), mesh->positions.end());
  normals_.assign(mesh->normals.begin(), mesh->normals.end());
  // Weights can outnumber the shapes after the mesh is swapped for one with fewer.
  const size_t shapes = std::min(weights_.size(), mesh->blendShapes.size());
  for (size_t s = 0; s < shapes; ++s) {
    if (weights_[s] == 0) continue;
    // Weights are percentages: 50 adds half of each delta.
    const float amount = weights_[s] / 100;
    const MeshData::BlendShape& shape = mesh->blendShapes[s];
    // Needs a delta for every vertex; the normals below may have fewer or none.
    for (size_t v = 0; v < positions_.size(); ++v)
      positions_[v] += shape.deltaPositions[v] * amount;
    for (size_t v = 0; v < normals_.size() && v < shape.deltaNormals.size(); ++v) {
      normals_[v] += shape.deltaNormals[v] * amount;
    }
  }
  for (Vec3& normal : normals_) {
    const float length = glm::length(normal);
    // Deltas can cancel a normal out; dividing by its zero length would give NaN.
    if (length > 0) normal /= length;
  }
  // Records what the lists were made from, which pose() compares on its next call.
  shapedWeights_ = weights_;
  shapedMeshRevision_ = mesh->revision();
  ++revision_;
}

}  // namespace engine

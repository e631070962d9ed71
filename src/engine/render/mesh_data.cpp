/*
 * Builds ready-made quads and boxes, checks a mesh's lists and derives normals and bounds from
 * them. Quad and Box go through AddFace, which appends four vertices and two triangles to what the
 * mesh already holds. Validate measures the other per-vertex lists against the positions and
 * throws at the first mismatch, while RecalculateNormals skips triangles with bad indices and
 * raises the revision through MarkChanged.
 */
#include "engine/render/mesh_data.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

/// Weights written with a few decimals add up to 1 only this closely.
constexpr float kWeightSlack = 1e-3f;

// With `mayBeEmpty` false, an empty list passes only when the expected count is 0 too.
void RequireLength(size_t length, size_t vertices, std::string_view list, bool mayBeEmpty = true) {
  if (length == vertices || (mayBeEmpty && length == 0)) return;
  throw std::invalid_argument(
      fmt::format("{} has {} entries for {} vertices", list, length, vertices));
}

/// Adds a face seen from outside along -normal: lower left, lower right, upper right, upper left.
void AddFace(MeshData& mesh, Vec3 normal, Vec3 up, Vec3 half) {
  // For normal (0, 0, -1) and up (0, 1, 0) this is (1, 0, 0), the right of a viewer looking along
  // +z. Parallel vectors would give zero and a face without width.
  const Vec3 right = glm::cross(normal, up);
  const Vec3 centre = normal * half;
  const Vec3 across = right * half;
  const Vec3 upwards = up * half;
  // Read before the corners are added, so that the indices count from this face's own vertices: a
  // box's second face starts at 4.
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vec2 uv : corners) {
    mesh.positions.push_back(centre + across * (uv.x * 2 - 1) + upwards * (uv.y * 2 - 1));
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
  }
  mesh.indices.insert(mesh.indices.end(),
                      {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

Ref<MeshData> MeshData::Quad(Vec2 size) {
  Ref<MeshData> mesh = New<MeshData>();
  mesh->name = "Quad";
  AddFace(*mesh, {0, 0, -1}, {0, 1, 0}, Vec3(size / 2.0f, 0));
  return mesh;
}

Ref<MeshData> MeshData::Box(Vec3 size) {
  Ref<MeshData> mesh = New<MeshData>();
  mesh->name = "Box";
  const Vec3 half = size / 2.0f;
  for (const Vec3 normal : {Vec3(0, 0, -1), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(1, 0, 0)}) {
    AddFace(*mesh, normal, {0, 1, 0}, half);
  }
  // The top and bottom need another up, since (0, 1, 0) is parallel to their normals.
  AddFace(*mesh, {0, 1, 0}, {0, 0, 1}, half);
  AddFace(*mesh, {0, -1, 0}, {0, 0, -1}, half);
  return mesh;
}

void MeshData::Validate() const {
  const size_t count = positions.size();
  RequireLength(normals.size(), count, "normals");
  RequireLength(uvs.size(), count, "uvs");
  RequireLength(colors.size(), count, "colors");
  RequireLength(boneWeights.size(), count, "boneWeights");
  // Measured against the weights, so a mesh without weights may not have bone indices either.
  RequireLength(boneIndices.size(), boneWeights.size(), "boneIndices", false);
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument(fmt::format("{} indices do not make triangles", indices.size()));
  }
  for (const uint32_t index : indices) {
    if (index >= count) {
      throw std::invalid_argument(fmt::format("index {} is past the {} vertices", index, count));
    }
  }
  for (const Primitive& primitive : primitives) {
    // The sum is taken in 64 bits, because a first index near 4294967295 would wrap round in 32
    // and seem to fit.
    if (uint64_t(primitive.firstIndex) + primitive.indexCount > indices.size() ||
        primitive.indexCount % 3 != 0 || primitive.material < 0) {
      throw std::invalid_argument(
          fmt::format("a primitive from index {} runs past the indices", primitive.firstIndex));
    }
  }
  if (bindPoses.size() > size_t(kMostBones)) {
    throw std::invalid_argument(
        fmt::format("{} bones are more than the {} a mesh may have", bindPoses.size(), kMostBones));
  }
  for (size_t i = 0; i < boneWeights.size(); ++i) {
    const Vec4 weights = boneWeights[i];
    if (std::abs(weights.x + weights.y + weights.z + weights.w - 1) > kWeightSlack) {
      throw std::invalid_argument(fmt::format("the bone weights of vertex {} do not sum to 1", i));
    }
    for (int j = 0; j < kBonesPerVertex; ++j) {
      // Only slots that carry weight have their bone checked.
      if (weights[j] != 0 && boneIndices[i][j] >= bindPoses.size()) {
        throw std::invalid_argument(
            fmt::format("vertex {} follows bone {} of {}", i, boneIndices[i][j], bindPoses.size()));
      }
    }
  }
  for (const BlendShape& shape : blendShapes) {
    RequireLength(shape.deltaPositions.size(), count, "blend shape " + shape.name, false);
    RequireLength(shape.deltaNormals.size(), count, "blend shape " + shape.name + "'s normals");
  }
}

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (std::max({a, b, c}) >= positions.size()) continue;
    // Counter-clockwise as the camera sees it, looking along +z with y up.
    const Vec3 area = glm::cross(positions[c] - positions[a], positions[b] - positions[a]);
    // The cross product is twice as long as the triangle's area, so larger triangles pull a shared
    // vertex harder.
    for (const uint32_t corner : {a, b, c}) normals[corner] += area;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    // A vertex in no triangle, or whose sum cancels out, faces -z as Quad does.
    normal = length > 0 ? normal / length : Vec3(0, 0, -1);
  }
  MarkChanged();
}

std::pair<Vec3, Vec3> BoundsOf(const std::vector<Vec3>& positions) {
  if (positions.empty()) return {Vec3(0), Vec3(0)};
  // Starting from a real point keeps the origin out of the box: x values 2 and 5 give 2 to 5, not
  // 0 to 5.
  Vec3 low = positions.front(), high = low;
  for (const Vec3& position : positions) {
    low = glm::min(low, position);
    high = glm::max(high, position);
  }
  return {low, high};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/object.h"

namespace engine {

/// Bones that one vertex may follow.
inline constexpr int kBonesPerVertex = 4;
/// The most bones a skinned mesh may have: the shader holds that many matrices, and the pack tool
/// refuses a skin with more.
inline constexpr int kMostBones = 64;

/// The lower and upper corners of the points; both zero for none.
std::pair<Vec3, Vec3> BoundsOf(const std::vector<Vec3>& points);

/// One vertex list with its triangles, shared by every renderer that shows it. Positions are in
/// the mesh's own units; a skinned mesh's are in its bind pose. Every list but `positions` is
/// either empty or holds one entry per position.
class MeshData : public Object {
 public:
  /// A run of `indices` painted with one of the renderer's materials.
  struct Primitive {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int material = 0;  ///< Index into MeshRenderer::materials.
  };

  /// Added to the positions and normals in proportion to its weight, 100 for all of it.
  struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaPositions;  ///< One per position.
    std::vector<Vec3> deltaNormals;    ///< Empty, or one per position.
  };

  /// A quad of `size` on the xy plane, centred on the origin and facing -z, the way cameras look
  /// at it; uv (0, 0) at its lower left. A textured plane is one of these.
  static Ref<MeshData> Quad(Vec2 size = Vec2(1));
  /// A box of `size` centred on the origin, each face with its own normals and full uv.
  static Ref<MeshData> Box(Vec3 size = Vec3(1));

  int vertexCount() const { return static_cast<int>(positions.size()); }
  bool isSkinned() const { return !boneWeights.empty(); }

  /// Throws std::invalid_argument naming the first list whose length, index or weight is wrong:
  /// nothing may reach the device that would read past a list.
  void Validate() const;
  /// Smooth normals from the triangles, weighted by their areas.
  void RecalculateNormals();
  /// The lower and upper corners of the positions; both zero for an empty mesh.
  std::pair<Vec3, Vec3> Bounds() const { return BoundsOf(positions); }
  /// Call after changing the lists, so that the device takes them again.
  void MarkChanged() { ++revision_; }
  uint64_t revision() const { return revision_; }

  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  /// Up to four bones per vertex, as indices into the skin's bones, with weights summing to 1.
  std::vector<glm::u16vec4> boneIndices;
  std::vector<Vec4> boneWeights;
  /// Three per triangle, counter-clockwise seen from the front.
  std::vector<uint32_t> indices;
  /// When empty, all the indices form one primitive with material 0.
  std::vector<Primitive> primitives;
  /// From the mesh's space to each bone's, already inverted.
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;

 private:
  uint64_t revision_ = 0;
};

}  // namespace engine

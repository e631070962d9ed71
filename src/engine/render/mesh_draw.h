// What the device is given to draw one camera's meshes: plain data, compared with the last frame's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

class Texture;

/// One primitive of one mesh renderer. Meshes and textures are only pointed at: a pass is drawn
/// in the frame it is built, and later only compared.
struct MeshDraw {
  const MeshData* mesh = nullptr;
  uint64_t meshRevision = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  /// Of the renderer's object; unused when `boneCount` is set.
  Mat4 localToWorld{1};
  /// Positions and normals shaped by blend shapes, in place of the mesh's own; null for those.
  const Vec3* positions = nullptr;
  const Vec3* normals = nullptr;
  uint64_t poseRevision = 0;
  /// The renderer, which owns the device's copy of shaped positions.
  const Object* owner = nullptr;
  /// Into MeshPasses::bones.
  int firstBone = 0;
  int boneCount = 0;
  Texture* texture = nullptr;
  Color color{1, 1, 1, 1};
  bool lit = false;
  bool transparent = false;
  /// Whether the lights' shadows darken it; only a lit draw has light to lose.
  bool receivesShadows = false;

  bool operator==(const MeshDraw&) const = default;
};

/// One light as the shader takes it.
struct PassLight {
  /// xyz the direction it shines in, w 0, for a directional light; the position, w 1, for a
  /// point light.
  Vec4 placement{0};
  /// Colour times intensity, and in w the range of a point light.
  Vec4 colorAndRange{0};

  bool operator==(const PassLight&) const = default;
};

/// A light's depth map of the opaque draws, drawn from the light before the camera's meshes.
struct PassShadow {
  /// Into MeshPasses::lights.
  int light = 0;
  /// From the world to the map's clip space, depth from the light's side (-1) to the far one (1).
  Mat4 worldToShadow{1};
  /// Taken from the depth compared, in the map's 0..1 depth, against a surface shadowing itself.
  float depthBias = 0;
  /// How far along its normal a surface is looked up in the map, in world units, for the same.
  float normalOffset = 0;
  /// A soft shadow filters its edge over the neighbouring texels; a hard one compares once.
  bool soft = false;

  bool operator==(const PassShadow&) const = default;
};

/// One camera's meshes: the opaque ones first, then the transparent ones from the farthest.
struct MeshPasses {
  void Clear() {
    draws.clear();
    bones.clear();
    lights.clear();
    shadows.clear();
    shadowSize = 0;
  }
  bool empty() const { return draws.empty(); }

  bool operator==(const MeshPasses&) const = default;

  /// With depth from the near plane (-1) to the far one (1).
  Mat4 worldToClip{1};
  std::vector<MeshDraw> draws;
  std::vector<Mat4> bones;
  std::vector<PassLight> lights;
  /// One map for each light that casts shadows; none when no light does.
  std::vector<PassShadow> shadows;
  /// The side of each shadow map, in texels.
  int shadowSize = 0;
};

}  // namespace engine

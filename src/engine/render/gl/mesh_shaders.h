#pragma once

#include <memory>

#include "engine/render/gl/program.h"

namespace engine {

/// What a mesh's shader is put together from.
enum MeshFeature : unsigned {
  kMeshLit = 1 << 0,
  kMeshTextured = 1 << 1,
  kMeshSkinned = 1 << 2,
  /// Darkened where the lights' shadow maps hide it; with kMeshLit only.
  kMeshShadowed = 1 << 3,
  /// Only its depth, into a light's shadow map.
  kMeshShadowCaster = 1 << 4,
};

/// The texture unit of the shadow maps, past those of the pictures.
inline constexpr int kShadowMapUnit = 2;

/// Attribute locations of a mesh's vertices.
enum MeshAttribute : unsigned {
  kMeshPosition = 0,
  kMeshNormal = 1,
  kMeshUv = 2,
  kMeshColor = 3,
  kMeshBones = 4,
  kMeshWeights = 5,
};

/// `features` is a set of MeshFeature bits.
std::unique_ptr<Program> CompileMeshDrawProgram(unsigned features);

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/shadow_projection.h"

namespace engine {

class MeshRenderer;

/// Turns the mesh renderers that one camera sees into draws, in the order of the 3D pass.
class MeshPassBuilder {
 public:
  void Build(const Camera& camera, MeshPasses& meshes);

 private:
  void AddRenderer(const MeshRenderer& renderer, const Camera& camera, MeshPasses& meshes);
  void AddLights(MeshPasses& meshes);
  void AddShadows(const Camera& camera, MeshPasses& meshes);
  void SortTransparentFarthestFirst(MeshPasses& meshes);

  /// Distance in front of the camera of each transparent draw, kept for its memory.
  std::vector<std::pair<float, MeshDraw>> transparent_;
  /// Of each renderer drawn, while a light casts shadows.
  std::vector<WorldBox> bounds_;
};

}  // namespace engine

#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/object/weak.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shadow_maps.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/light.h"
#include "engine/render/mesh_draw.h"

namespace engine {

/// Draws one camera's meshes with the depth test, keeping each mesh's vertices on the device for
/// as long as the mesh lives and has not changed.
class MeshDevice {
 public:
  MeshDevice();
  ~MeshDevice();
  MeshDevice(const MeshDevice&) = delete;
  MeshDevice& operator=(const MeshDevice&) = delete;

  /// Into the bound target, whose depth must be attached, within the scissor that is set; the
  /// depth there is cleared first. Leaves depth testing off, as the canvases want it. The shadow
  /// maps must have been drawn for the same meshes.
  void Draw(const MeshPasses& meshes, TextureStore& textures);
  /// The depth map of each light that casts shadows, when any does. Call it before binding the
  /// target: it binds a framebuffer of its own and changes the viewport and scissor.
  void DrawShadows(const MeshPasses& meshes);
  /// Lets go of the copies of meshes and renderers that are gone, and of the shadow maps when no
  /// light has cast shadows since the last call.
  void FreeUnused();

 private:
  struct MeshProgram;
  /// A mesh's vertices and indices on the device.
  struct MeshCopy {
    Weak<MeshData> mesh;
    uint64_t revision = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    /// A mesh that would read past its lists is reported once and not drawn.
    bool broken = false;
  };
  /// A renderer's positions and normals as its blend shapes moved them.
  struct ShapedCopy {
    Weak<Object> owner;
    uint64_t revision = 0;
    unsigned buffer = 0;
  };

  const MeshCopy* Upload(const MeshDraw& draw);
  /// False for a mesh that cannot be drawn.
  bool BindVertices(const MeshDraw& draw);
  void BindShaped(const MeshDraw& draw);
  MeshProgram& ProgramFor(unsigned features);
  unsigned FeaturesOf(const MeshDraw& draw, const MeshPasses& meshes) const;
  void SetPlacement(const MeshProgram& program, const Mat4& worldToClip, const MeshPasses& meshes,
                    const MeshDraw& draw);
  void SetUniforms(const MeshProgram& program, const MeshPasses& meshes, const MeshDraw& draw);
  void PrepareShadowLookups(const MeshPasses& meshes);
  void SetShadowLookups(const MeshProgram& program);
  static void DrawElements(const MeshDraw& draw);

  std::map<const MeshData*, MeshCopy> meshes_;
  std::map<const Object*, ShapedCopy> shaped_;
  std::map<unsigned, std::unique_ptr<MeshProgram>> programs_;
  unsigned layout_ = 0;
  ShadowMaps shadowMaps_;
  bool shadowsDrawn_ = false;
  /// For the pass being drawn, by light: its shadow map's matrix, and its layer (-1 for none),
  /// softness, depth bias and normal offset.
  std::array<Mat4, Light::kMostLit> worldToShadow_{};
  std::array<Vec4, Light::kMostLit> shadowParameters_{};
};

}  // namespace engine

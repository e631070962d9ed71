#pragma once

#include <map>
#include <memory>

#include "engine/object/weak.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_store.h"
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
  /// depth there is cleared first. Leaves depth testing off, as the canvases want it.
  void Draw(const MeshPasses& meshes, TextureStore& textures);
  /// Lets go of the copies of meshes and renderers that are gone.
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
  void BindShaped(const MeshDraw& draw);
  MeshProgram& ProgramFor(const MeshDraw& draw);
  void SetUniforms(const MeshProgram& program, const MeshPasses& meshes, const MeshDraw& draw);

  std::map<const MeshData*, MeshCopy> meshes_;
  std::map<const Object*, ShapedCopy> shaped_;
  std::map<unsigned, std::unique_ptr<MeshProgram>> programs_;
  unsigned layout_ = 0;
};

}  // namespace engine

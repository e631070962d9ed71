#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/mesh_device.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/pass.h"

/// A fence of the driver.
struct __GLsync;

namespace engine {

/// Draws passes with OpenGL ES 3, in the current context or else in one of its own.
class Device {
 public:
  Device();
  ~Device();

  /// False when a texture that the pass reads or writes is new or has been edited.
  bool HoldsTexturesOf(const Pass& pass) const;
  void FreeUnusedTextures() {
    textures_.FreeUnused();
    meshes_.FreeUnused();
  }
  /// A software driver queues what it is given without limit, and holds the commands of every
  /// queued target meanwhile: at 1280x720 on a busy machine that took up to 400 MiB. So a frame
  /// that ends waits for the one before it, which the driver was drawing while this one was given
  /// to it; the driver then draws this one while the game steps and gives it the next.
  void EndFrame();
  /// Until the driver has drawn every frame that has ended.
  void WaitForLastFrame();
  /// The driver holds every triangle it was given, binned by screen tile, until it has drawn
  /// them: a frame of a thousand notes and their marks, 77,000 vertices, held 70 MiB of it. So a
  /// frame goes to the driver in parts of about this many vertices, and a part waits for the one
  /// before it, which the driver draws meanwhile.
  static constexpr int kVerticesPerPart = 8000;
  /// The most vertices given to the driver and not yet known to be drawn, at any moment since
  /// the device was made: no more than two parts' worth, whichever frames they belong to.
  int mostVerticesQueued() const { return mostVerticesQueued_; }

  /// With `within`, in the pixels that scissors use, only that part of the target changes.
  void Clear(RenderTexture& target, Color color, std::optional<Rect> within = {});
  void Draw(const Pass& pass, std::optional<Rect> within = {});
  /// Draws a pass without post steps into each of `areas`, which do not overlap, with only the
  /// batches that reach into that area.
  void DrawWithin(const Pass& pass, std::span<const Rect> areas);
  void Run(const PostStep& step);
  /// With alpha premultiplied.
  Bitmap Read(RenderTexture& texture);
  /// What `texture` holds now as an opaque picture kept on the device.
  Ref<Texture> CopyOpaque(RenderTexture& texture) { return textures_.CopyOpaque(texture); }
  /// Stretches the picture over `area` of the window, with black around it.
  void Present(RenderTexture& picture, const Rect& area, Vec2 windowSize);

 private:
  void BindTarget(RenderTexture& target);
  void BeginPass(const Pass& pass);
  /// Within the scissor that is set.
  void DrawMeshes(const Pass& pass);
  void DrawBatch(const Pass& pass, const Batch& batch, std::optional<Rect> within);
  void SetHoles(const Program& program, const Pass& pass, const BatchState& state);
  /// Hands the vertices given so far to the driver, and waits until the part before is drawn.
  void SendPart();

  std::optional<OffscreenContext> ownContext_;  // First, so that it goes last.
  TextureStore textures_;
  MeshDevice meshes_;
  std::map<unsigned, std::unique_ptr<Program>> meshPrograms_;
  std::map<PostShader, std::unique_ptr<Program>> postPrograms_;
  /// Of the batches of the pass being drawn within areas, in target pixels.
  std::vector<Rect> batchBounds_;
  unsigned vertexBuffer_ = 0;
  unsigned meshLayout_ = 0;
  ::__GLsync* lastFrame_ = nullptr;
  /// Of the frame that ended last, those that may not be drawn yet.
  int lastFrameVertices_ = 0;
  /// The part sent last in this frame, and the vertices given since.
  ::__GLsync* lastPart_ = nullptr;
  int lastPartVertices_ = 0;
  int verticesInPart_ = 0;
  int mostVerticesQueued_ = 0;
};

}  // namespace engine

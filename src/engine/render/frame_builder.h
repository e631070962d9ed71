#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_pass_builder.h"
#include "engine/render/pass.h"
#include "engine/ui/graphics/draw_order.h"
#include "engine/ui/graphics/pass_builder.h"

namespace engine {

/// The passes of one frame. It is filled again and again, and keeps its memory.
class FramePasses {
 public:
  /// These are drawn first, so that the screen shows this frame's textures.
  std::span<const Pass> toTextures() const { return std::span(textures_).first(textureCount_); }
  std::span<const Pass> toScreen() const { return std::span(screen_).subspan(hiddenCount_); }

  /// For a pass to a texture that was left as it was drawn, so that later frames compare with that.
  void KeepTexturePass(size_t index, const FramePasses& drawn) {
    textures_.at(index) = drawn.textures_.at(index);
  }

 private:
  friend class FrameBuilder;

  std::vector<Pass> textures_;
  size_t textureCount_ = 0;
  std::vector<Pass> screen_;
  size_t hiddenCount_ = 0;
};

/// Turns the scenes into passes.
class FrameBuilder {
 public:
  void Build(RenderTexture& screen, FramePasses& frame);
  void BuildAlone(const Camera& camera, RenderTexture& target, Pass& pass);

 private:
  /// True when the pass hides all that was drawn on its target before.
  bool BuildPass(const Camera* camera, RenderTexture& target, Pass& pass);
  Pass& NextTexturePass(FramePasses& frame);

  DrawOrder order_;
  PassBuilder passBuilder_;
  MeshPassBuilder meshBuilder_;
  /// The last is null, for the overlay.
  std::vector<const Camera*> screenCameras_;
  /// Post textures replaced in this frame and in the last, which passes still point at.
  std::vector<Ref<RenderTexture>> retired_;
  std::vector<Ref<RenderTexture>> retiredBefore_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A texture's copy on the device: top row first, with alpha premultiplied.
struct GpuTexture {
  unsigned name = 0;
  unsigned framebuffer = 0;
  glm::ivec2 size{0};
  PixelFormat format = PixelFormat::Rgba;
  bool repeat = false;
};

/// Owns the device's copies, so that a Texture may be freed or outlive the device at any time.
class TextureStore {
 public:
  TextureStore() = default;
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  static bool IsCurrent(const Texture& texture);
  /// Binds it to the active unit, uploading what has changed.
  void Bind(Texture& texture);
  unsigned FramebufferOf(RenderTexture& texture);
  void FreeUnused();

 private:
  void Upload(Texture& texture);
  const uint8_t* Premultiplied(const Bitmap& bitmap);

  std::vector<std::shared_ptr<GpuTexture>> copies_;
  std::vector<uint8_t> scratch_;
};

}  // namespace engine

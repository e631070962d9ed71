#pragma once

namespace engine {

/// The depth maps of one camera's shadow-casting lights, as the layers of one texture that the
/// mesh shaders compare depths against.
class ShadowMaps {
 public:
  ShadowMaps() = default;
  ~ShadowMaps() { Release(); }
  ShadowMaps(const ShadowMaps&) = delete;
  ShadowMaps& operator=(const ShadowMaps&) = delete;

  /// Makes room for `layers` maps of `size` texels a side, keeping the texture when it fits.
  void Reserve(int size, int layers);
  /// Draws into `layer` alone, from the start, with the depth test: binds its framebuffer and
  /// changes the viewport and scissor.
  void BeginLayer(int layer);
  /// To the active texture unit.
  void Bind() const;
  /// Gives the texture back, until the next Reserve.
  void Release();

 private:
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  int size_ = 0;
  int layers_ = 0;
};

}  // namespace engine

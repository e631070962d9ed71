#pragma once

#include "engine/render/texture.h"

namespace engine {

/// Render textures lent out by size, so that a camera whose texture is remade, or a dialog that
/// opens again, takes one that was given back instead of a new one. A texture counts its users:
/// it returns to the pool once, when the last of them releases it.
class RenderTexturePool {
 public:
  /// A texture of at least 1 by 1 pixels, with one user. Its picture is what the last user left.
  static Ref<RenderTexture> GetTemporary(int width, int height);
  /// One more user of a texture taken here.
  static void Retain(const Ref<RenderTexture>& texture);
  /// One user fewer. Releasing a texture more often than it was taken and retained, or one the
  /// pool did not lend, changes nothing.
  static void ReleaseTemporary(const Ref<RenderTexture>& texture);

  /// The users of a lent texture; 0 for one in the pool or never lent.
  static int UsersOf(const RenderTexture& texture);
  /// Textures given back and not lent again.
  static int FreeCount();
  /// Drops the free textures, which frees their memory once nothing else holds them.
  static void DropFree();
};

/// Holds one user of a pooled texture and releases it when it is reset or destroyed, so that a
/// component that keeps one as a member gives it back with itself.
class TemporaryTexture {
 public:
  TemporaryTexture() = default;
  /// Takes a new texture from the pool.
  TemporaryTexture(int width, int height);
  TemporaryTexture(const TemporaryTexture& other);
  TemporaryTexture& operator=(TemporaryTexture other) noexcept;
  ~TemporaryTexture() { Reset(); }

  const Ref<RenderTexture>& get() const { return texture_; }
  RenderTexture* operator->() const { return texture_.operator->(); }
  explicit operator bool() const { return static_cast<bool>(texture_); }
  void Reset();

 private:
  Ref<RenderTexture> texture_;
};

}  // namespace engine

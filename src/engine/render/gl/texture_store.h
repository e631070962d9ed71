#pragma once

#include <memory>
#include <vector>

#include "engine/object/weak.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture's copy on the device: top row first, with alpha premultiplied.
struct GpuTexture {
  unsigned name = 0;
  unsigned framebuffer = 0;
  /// A target's depth, made once a camera draws meshes into it.
  unsigned depth = 0;
  glm::ivec2 depthSize{0};
  glm::ivec2 size{0};
  PixelFormat format = PixelFormat::Rgba;
  bool repeat = false;
  /// Never edited, so worth mipmaps once it is shown small.
  bool unchanging = false;
  bool mipmapped = false;
};

/// Owns the device's copies, so that a Texture may be freed or outlive the device at any time.
class TextureStore {
 public:
  TextureStore() = default;
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  static bool IsCurrent(const Texture& texture);
  /// Binds it to the active unit, uploading what has changed. `shownSmall`: the picture is about
  /// to be drawn smaller than it is, so one that goes up now goes up with its mipmaps.
  void Bind(Texture& texture, bool shownSmall = false);
  /// For the bound texture, once it is shown smaller than it is: an unchanging colour picture then
  /// gets mipmaps, so that it stays smooth as a thumbnail. Making them costs a software driver
  /// much, so pictures never shown small go without.
  static bool CouldMipmap(const Texture& texture);
  /// Whether binding it uploads all its pixels as an unchanging colour picture, which can then
  /// take its mipmaps in the same upload.
  static bool GoesUpUnchanging(const Texture& texture);
  void Mipmap(Texture& texture);
  unsigned FramebufferOf(RenderTexture& texture);
  /// An opaque picture of what `source` holds now, on the device alone: the device copies it
  /// where it is, which costs a software driver a fraction of reading the pixels back and sending
  /// them up again.
  Ref<Texture> CopyOpaque(RenderTexture& source);
  /// Gives the bound framebuffer of `texture` a depth buffer of its size.
  void AttachDepth(RenderTexture& texture);
  /// Deletes the copies that no texture holds, and gives back what released pictures left.
  void FreeUnused();

 private:
  void Upload(Texture& texture, bool shownSmall);
  /// Only `rows` when given, and the copy on the device has the bitmap's size and format.
  /// `releasing`: the pixels are given up afterwards, so they may be changed in place.
  /// `withMipmaps`: a whole new upload of a releasing picture also takes its smaller levels.
  static void UploadPixels(Bitmap& bitmap, std::optional<Texture::RowSpan> rows, GpuTexture& copy,
                           bool releasing, bool withMipmaps);
  static void UploadRows(const Bitmap& bitmap, Texture::RowSpan rows, unsigned layout);
  /// The pixels as the device takes them, in `scratch` when they had to be changed.
  static const uint8_t* Premultiplied(const Bitmap& bitmap, std::vector<uint8_t>& scratch);
  /// Fills the first rows of a texture just made on the device from the texture it extends.
  void CopyTopRows(Texture& texture);
  /// Writes what was pasted while the device alone held the pixels.
  static void UploadPasted(Texture& texture);
  void ReleasePixels(Texture& texture);
  static void RestorePixels(Texture& texture);

  /// Hands the allocator's free pages back to the system once enough pictures were released.
  void TrimAfterReleases();

  std::vector<std::shared_ptr<GpuTexture>> copies_;
  /// Bytes of pixels released since the allocator was last trimmed.
  size_t releasedBytes_ = 0;
  /// Those whose pixels this device alone holds.
  std::vector<Weak<Texture>> deviceOnly_;
};

}  // namespace engine

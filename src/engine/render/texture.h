#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/object.h"
#include "engine/render/bitmap.h"

namespace engine {

struct GpuTexture;

/// A picture that can be drawn. Its pixels reach the device only when a frame is drawn, so textures
/// work without one. A colour picture that was never edited then leaves memory: `bitmap()` keeps
/// its size and format but no pixels, until the device goes, which gives them back. A picture
/// read from a file is decoded only when its pixels are first wanted: drawn, edited or read
/// through `bitmap()`. UV (0, 0) is the bottom-left corner.
class Texture : public Object {
 public:
  explicit Texture(Bitmap bitmap);

  /// Reads a PNG or JPEG file's bytes; empty when they are not a picture. To decode on a worker
  /// thread, call Bitmap::Decode there and make the texture afterwards.
  static Ref<Texture> Decode(std::string_view bytes);
  /// The same, but only the size is read now: the bytes are kept and decoded when the pixels are
  /// first wanted. A scene names pictures it may never show (the pages of a dialog not opened),
  /// whose pixels would otherwise be held for as long as the scene.
  static Ref<Texture> DecodeWhenWanted(std::string bytes);

  /// Starts reading and decoding the built-in picture `path` (as Resources::Load names it) on a
  /// worker thread, so that its first load waits only for what is left: the first screen's
  /// pictures are then decoded while the window is made, not one after another once it is up.
  /// Does nothing for a path with no picture. A prefetched picture is held decoded until loaded.
  static void Prefetch(std::string_view path);
  /// Prefetched pictures not loaded yet.
  static size_t UnclaimedPrefetches();

  int width() const { return bitmap_.width; }
  int height() const { return bitmap_.height; }
  Vec2 size() const { return Vec2(width(), height()); }
  const Bitmap& bitmap() const {
    if (undecoded_) DecodeKeptBytes();
    return bitmap_;
  }
  /// False while the file's bytes wait to be decoded.
  bool isDecoded() const { return !undecoded_; }

  /// Gives write access until the next frame is drawn. The bitmap may be replaced or resized; when
  /// its pixels are on the device alone, it starts clear.
  Bitmap& Edit();
  /// The same for changes to `count` rows from `first` alone, which keep the size and format:
  /// only those rows go to the device again, as a large page that gains a line does.
  Bitmap& EditRows(int first, int count);
  /// Writes `pixels`, of this texture's format, with their top-left corner at `corner` counted
  /// from the top row. Only that rectangle goes to the device again, and pixels that the device
  /// alone holds stay there.
  void Paste(glm::ivec2 corner, const Bitmap& pixels);
  /// A texture of `top`'s width and format but `height` rows tall, whose first rows are `top`'s and
  /// the rest clear. When the device alone holds `top`'s pixels, it copies them there.
  static Ref<Texture> Extend(const Ref<Texture>& top, int height);

  /// Whether UVs beyond 0..1 tile the picture instead of stretching its edge.
  bool repeat = false;
  /// Its pixels leave memory once they are on the device even though it is still written to,
  /// through Paste; they come back when the device goes.
  bool keepsPixelsOnDevice = false;

 protected:
  /// For textures whose pixels exist only on the device.
  Texture(int width, int height);

 private:
  friend class TextureStore;

  /// The rows changed since the last upload, first and one past the last; all when none are set.
  struct RowSpan {
    int begin = 0;
    int end = 0;
  };

  /// Fills the bitmap from the kept bytes. Reading the pixels leaves the picture as it is, so the
  /// bitmap and the bytes may change under a const reader.
  void DecodeKeptBytes() const;
  /// Into the bitmap, which holds the pixels.
  void PasteHere(glm::ivec2 corner, const Bitmap& pixels);

  struct Pasted {
    glm::ivec2 corner{0};
    Bitmap pixels;
  };

  mutable Bitmap bitmap_;
  /// The file's bytes while they wait to be decoded; the bitmap has their size meanwhile.
  mutable std::optional<std::string> undecoded_;
  std::optional<RowSpan> changedRows_;
  /// Written while the bitmap held no pixels, to go to the device at the next upload.
  std::vector<Pasted> pasted_;
  /// The texture whose pixels fill the first rows at the first upload.
  Ref<Texture> extends_;
  bool edited_ = false;
  bool uploaded_ = false;
  bool onDeviceOnly_ = false;
  std::shared_ptr<GpuTexture> gpu_;
};

/// A texture that cameras draw into. Renderer::ReadPixels reads it back.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class PixelFormat {
  Rgba,    ///< Four bytes, alpha not premultiplied.
  Opaque,  ///< Four bytes with alpha 255 throughout, which is cheaper to upload and to draw.
  Alpha,   ///< One byte of coverage, drawn as white.
};

/// A picture in memory, top row first. It is a plain value, so any thread may work on one.
struct Bitmap {
  Bitmap() = default;
  /// All bytes start at zero.
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

  /// Reads a PNG or JPEG file's bytes. Returns nothing when they are not a picture.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// The width and height of the picture in a PNG or JPEG file's bytes, read from its header
  /// alone; nothing when they are not a picture that Decode would take.
  static std::optional<glm::ivec2> SizeOf(std::string_view bytes);
  std::string EncodePng() const;

  int bytesPerPixel() const { return format == PixelFormat::Alpha ? 1 : 4; }
  uint8_t* row(int y) { return pixels.data() + size_t(y) * width * bytesPerPixel(); }
  const uint8_t* row(int y) const { return pixels.data() + size_t(y) * width * bytesPerPixel(); }

  /// `y` counts from the top. Both throw outside the picture.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba;
  std::vector<uint8_t> pixels;
};

/// Divides the colours of RGBA pixels, as read from the device, by their alpha.
void Unpremultiply(Bitmap& bitmap);

}  // namespace engine

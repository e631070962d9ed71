/*
 * Holds pictures as rows of bytes, decodes them from PNG or JPEG, encodes them as PNG and gives
 * access to single pixels. Decode first lets SizeOf check the kind, length and dimensions, then
 * tries ReadPlainPng, and falls back on stb when that gives nothing. The format decides how the
 * bytes of a pixel are read and written, so the pixel methods look at it before touching them.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/render/png_reader.h"

namespace engine {
namespace {

// Limits memory as well: at four bytes a pixel, a picture with both sides this long takes 1 GiB.
constexpr int kLongestDecodedSide = 16384;

// Widens to size_t before multiplying, so that a large picture does not overflow int. In a picture
// 4 wide with 4 bytes a pixel, x = 2 and y = 1 give (4 + 2) * 4 = 24.
size_t PixelOffset(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
    throw std::out_of_range("the pixel is outside the picture");
  }
  return (size_t(y) * bitmap.width + x) * bitmap.bytesPerPixel();
}

// Adding 0.5 rounds to the nearest byte instead of down: 0.5 gives 127.5 + 0.5 = 128. The clamp
// keeps the result within 0 to 255.
uint8_t ChannelByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

// The game's pictures are all PNG or JPEG, and only those reach the decoder: stb's readers of the
// other formats it knows are not all safe on a damaged file (its PNM reader of 16-bit samples
// reads past the end).
bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xFF\xD8\xFF");
}

// Needs four bytes a pixel, with alpha last. The loop ends only on exact equality, so the size has
// to be a multiple of four.
bool HasOnlyOpaquePixels(const Bitmap& bitmap) {
  const uint8_t* end = bitmap.pixels.data() + bitmap.pixels.size();
  for (const uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
    if (pixel[3] != 255) return false;
  }
  return true;
}

std::optional<Bitmap> DecodeAnyPicture(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  // The owner frees stb's buffer even if copying the pixels below throws. The final 4 asks for
  // four channels whatever the file has; channels receives the file's own count and is not used.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.assign(decoded.get(), decoded.get() + size_t(width) * height * 4);
  return bitmap;
}

}  // namespace

// Negative sides become 0. The parameters hide the members in the body, so this-> is needed to get
// the clamped values.
Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width(std::max(width, 0)), height(std::max(height, 0)), format(format) {
  pixels.resize(size_t(this->width) * this->height * bytesPerPixel());
}

std::optional<glm::ivec2> Bitmap::SizeOf(std::string_view bytes) {
  // stb takes the length as an int. Decode relies on this check too before DecodeAnyPicture
  // narrows the size.
  if (bytes.size() > INT_MAX || !IsPngOrJpeg(bytes)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                             static_cast<int>(bytes.size()), &width, &height, &channels) ||
      std::max(width, height) > kLongestDecodedSide) {
    return std::nullopt;
  }
  return glm::ivec2(width, height);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // Reads only the header, so a picture that is too large is turned down before memory for its
  // pixels is allocated.
  if (!SizeOf(bytes)) return std::nullopt;
  std::optional<Bitmap> bitmap = ReadPlainPng(bytes);
  if (!bitmap) bitmap = DecodeAnyPicture(bytes);
  // Changes only the label: an Opaque pixel still has its fourth byte, which SetPixel keeps at
  // 255.
  if (bitmap && HasOnlyOpaquePixels(*bitmap)) bitmap->format = PixelFormat::Opaque;
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string png;
  // stb may hand over the file in several pieces, so each is appended. The lambda captures
  // nothing, as it has to convert to a C function pointer.
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  if (pixels.empty() ||
      !stbi_write_png_to_func(append, &png, width, height, bytesPerPixel(), pixels.data(), 0)) {
    throw std::runtime_error("the picture cannot be written as PNG");
  }
  return png;
}

Color Bitmap::GetPixel(int x, int y) const {
  const uint8_t* pixel = &pixels[PixelOffset(*this, x, y)];
  // Only coverage is stored in this format, so the colour reads as white; SetPixel likewise keeps
  // nothing but the alpha.
  if (format == PixelFormat::Alpha) return Color::FromBytes(255, 255, 255, pixel[0]);
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
  uint8_t* pixel = &pixels[PixelOffset(*this, x, y)];
  if (format == PixelFormat::Alpha) {
    pixel[0] = ChannelByte(color.a);
    return;
  }
  pixel[0] = ChannelByte(color.r);
  pixel[1] = ChannelByte(color.g);
  pixel[2] = ChannelByte(color.b);
  pixel[3] = format == PixelFormat::Opaque ? 255 : ChannelByte(color.a);
}

// Divides the colours by their alpha, in place. Needs four bytes a pixel.
void Unpremultiply(Bitmap& bitmap) {
  uint8_t* end = bitmap.pixels.data() + bitmap.pixels.size();
  for (uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
    // Alpha 0 would divide by zero, and 255 would change nothing.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    // Rounded, so that premultiplying again, as an upload does, gives back the very same bytes.
    const int alpha = pixel[3];
    // Half of alpha is added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A channel
    // above its alpha would pass 255, hence the limit: 200 at alpha 100 gives 510.
    for (int i = 0; i < 3; ++i) pixel[i] = std::min((pixel[i] * 255 + alpha / 2) / alpha, 255);
  }
}

}  // namespace engine

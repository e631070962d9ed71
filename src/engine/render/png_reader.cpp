#include "engine/render/png_reader.h"

#include <libdeflate.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kRgb = 2;
constexpr uint8_t kRgba = 6;
/// Length, type and checksum around a chunk's data.
constexpr size_t kChunkFrame = 12;
constexpr size_t kHeaderLength = 13;
/// Deflate's greatest ratio of inflated to packed bytes, with room to spare.
constexpr size_t kMostInflation = 1100;

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

uint32_t BigEndian(const char* at) {
  const auto* byte = reinterpret_cast<const unsigned char*>(at);
  return uint32_t{byte[0]} << 24 | uint32_t{byte[1]} << 16 | uint32_t{byte[2]} << 8 | byte[3];
}

struct Header {
  int width = 0;
  int height = 0;
  int pixelBytes = 0;
};

std::optional<Header> ReadHeader(std::string_view data, int longestSide) {
  if (data.size() != kHeaderLength) return std::nullopt;
  const uint32_t width = BigEndian(data.data());
  const uint32_t height = BigEndian(data.data() + 4);
  const auto field = [&](size_t at) { return static_cast<uint8_t>(data[at]); };
  const uint8_t depth = field(8), colour = field(9), compression = field(10), filter = field(11),
                interlace = field(12);
  if (width == 0 || height == 0 || width > uint32_t(longestSide) ||
      height > uint32_t(longestSide) || depth != 8 || (colour != kRgb && colour != kRgba) ||
      compression != 0 || filter != 0 || interlace != 0) {
    return std::nullopt;
  }
  return Header{int(width), int(height), colour == kRgba ? 4 : 3};
}

// Without branches: its choice is all but random on a picture's edges, where it is used most.
uint8_t Paeth(int left, int above, int aboveLeft) {
  const int towardsLeft = std::abs(above - aboveLeft);
  const int towardsAbove = std::abs(left - aboveLeft);
  const int towardsCorner = std::abs(left + above - 2 * aboveLeft);
  const int notLeft = towardsAbove <= towardsCorner ? above : aboveLeft;
  return uint8_t(towardsLeft <= towardsAbove && towardsLeft <= towardsCorner ? left : notLeft);
}

/// Undoes one row's filter in place, given the row above it, already undone. A pixel's channels
/// do not depend on each other, so each pixel's are worked on side by side.
template <size_t kPixel>
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length) {
  switch (filter) {
    case kNone:
      return true;
    case kSub:
      for (size_t i = kPixel; i < length; i += kPixel)
        for (size_t c = 0; c < kPixel; ++c) row[i + c] = uint8_t(row[i + c] + row[i + c - kPixel]);
      return true;
    case kUp:
      for (size_t i = 0; i < length; ++i) row[i] = uint8_t(row[i] + above[i]);
      return true;
    case kAverage:
      for (size_t c = 0; c < kPixel; ++c) row[c] = uint8_t(row[c] + (above[c] >> 1));
      for (size_t i = kPixel; i < length; i += kPixel)
        for (size_t c = 0; c < kPixel; ++c)
          row[i + c] = uint8_t(row[i + c] + ((row[i + c - kPixel] + above[i + c]) >> 1));
      return true;
    case kPaeth:
      for (size_t c = 0; c < kPixel; ++c) row[c] = uint8_t(row[c] + above[c]);
      for (size_t i = kPixel; i < length; i += kPixel)
        for (size_t c = 0; c < kPixel; ++c)
          row[i + c] =
              uint8_t(row[i + c] + Paeth(row[i + c - kPixel], above[i + c], above[i + c - kPixel]));
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<Bitmap> ReadPlainPng(std::string_view bytes, int longestSide) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  std::optional<Header> header;
  std::string packed;
  for (size_t at = kSignature.size();;) {
    if (bytes.size() - at < kChunkFrame) return std::nullopt;
    const size_t length = BigEndian(bytes.data() + at);
    if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    at += kChunkFrame + length;
    if (!header) {
      if (type != "IHDR" || !(header = ReadHeader(data, longestSide))) return std::nullopt;
    } else if (type == "IDAT") {
      packed.append(data);
    } else if (type == "IEND") {
      break;
    } else if (type == "PLTE") {
      // A true-colour picture's suggested palette, which changes none of its pixels.
    } else if (type == "tRNS" || std::isupper(static_cast<unsigned char>(type[0]))) {
      // A transparent colour, or a chunk that a reader must understand.
      return std::nullopt;
    }
  }

  const auto [width, height, pixelBytes] = *header;
  const size_t length = size_t(width) * pixelBytes;
  const size_t rawSize = (length + 1) * height;
  // Deflate packs at most about a thousand bytes into one: a header that claims more than its
  // data can hold, as a damaged or hostile file's might, allocates nothing.
  if (rawSize / kMostInflation > packed.size()) return std::nullopt;
  // Four bytes a pixel are inflated into the picture's own memory and their rows moved up over
  // the filter bytes as they are undone: a second buffer as large cost as much again in the pages
  // the system had to supply.
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  std::unique_ptr<uint8_t[]> threeBytes;
  uint8_t* raw = nullptr;
  if (pixelBytes == 4) {
    bitmap.pixels.resize(rawSize);
    raw = bitmap.pixels.data();
  } else {
    threeBytes.reset(new uint8_t[rawSize]);
    raw = threeBytes.get();
  }
  // Small, and kept by each thread that reads pictures.
  static thread_local const std::unique_ptr<libdeflate_decompressor,
                                            void (*)(libdeflate_decompressor*)>
      inflater(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  if (!inflater || libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), raw,
                                              rawSize, nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }

  if (pixelBytes == 3) bitmap.pixels.resize(size_t(width) * height * 4);
  const std::unique_ptr<uint8_t[]> blank(new uint8_t[length]());
  const uint8_t* above = blank.get();
  for (int y = 0; y < height; ++y) {
    uint8_t* row = raw + (length + 1) * y;
    const bool undone = pixelBytes == 4 ? Unfilter<4>(row[0], row + 1, above, length)
                                        : Unfilter<3>(row[0], row + 1, above, length);
    if (!undone) return std::nullopt;
    uint8_t* pixels = bitmap.row(y);
    if (pixelBytes == 4) {
      // Row y starts y + 1 bytes further on, so the rows below are not reached.
      std::memmove(pixels, row + 1, length);
      above = pixels;
      continue;
    }
    above = row + 1;
    for (int x = 0; x < width; ++x, pixels += 4) {
      std::memcpy(pixels, above + 3 * x, 3);
      pixels[3] = 255;
    }
  }
  bitmap.pixels.resize(size_t(width) * height * 4);
  bitmap.format = pixelBytes == 3 ? PixelFormat::Opaque : PixelFormat::Rgba;
  return bitmap;
}

}  // namespace engine

#include "engine/render/png_reader.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
/// A chunk's length, type and check sum.
constexpr size_t kChunkFrame = 12;
constexpr size_t kHeaderLength = 13;
constexpr uint32_t kLongestSide = 16384;

enum Filter : uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

uint32_t BigEndian(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct Header {
  int width = 0;
  int height = 0;
  int channels = 0;
};

std::optional<Header> ReadHeader(std::string_view body) {
  const uint32_t width = BigEndian(body, 0);
  const uint32_t height = BigEndian(body, 4);
  const auto depth = uint8_t(body[8]);
  const auto colour = uint8_t(body[9]);
  // Compression, filtering and interlacing: 0 is the standard method, and no interlacing.
  if (body[10] != 0 || body[11] != 0 || body[12] != 0 || depth != 8) return std::nullopt;
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
    return std::nullopt;
  constexpr uint8_t kRgb = 2, kRgba = 6;
  if (colour != kRgb && colour != kRgba) return std::nullopt;
  return Header{int(width), int(height), colour == kRgba ? 4 : 3};
}

/// The header and the compressed pixels, which lie in `joined` when they came in several chunks.
struct Chunks {
  Header header;
  std::string_view data;
  std::string joined;
};

std::optional<Chunks> ReadChunks(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  Chunks chunks;
  bool headed = false;
  int dataChunks = 0;
  for (size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
    const uint32_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view body = bytes.substr(at + 8, length);
    at += kChunkFrame + length;
    if (!headed) {
      if (type != "IHDR" || length != kHeaderLength) return std::nullopt;
      const std::optional<Header> header = ReadHeader(body);
      if (!header) return std::nullopt;
      chunks.header = *header;
      headed = true;
    } else if (type == "IDAT") {
      if (++dataChunks == 1) {
        chunks.data = body;
      } else {
        if (dataChunks == 2) chunks.joined.assign(chunks.data);
        chunks.joined.append(body);
        chunks.data = chunks.joined;
      }
    } else if (type == "IEND") {
      if (dataChunks == 0) return std::nullopt;
      return chunks;
    } else if ((type[0] & 0x20) == 0 || type == "tRNS") {
      // A critical chunk, such as a palette, or a transparent colour: not this reader's kind.
      return std::nullopt;
    }
  }
  return std::nullopt;
}

uint8_t PaethPredictor(int a, int b, int c) {
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return uint8_t(a);
  return uint8_t(pb <= pc ? b : c);
}

/// Undoes one row's filter. `row` may lie before `source` in the same buffer, as long as it starts
/// no later: each byte is read before any write reaches it. `above` is the row above, undone
/// already; nothing for the first row.
template <size_t kChannels>
bool Unfilter(uint8_t filter, const uint8_t* source, uint8_t* row, const uint8_t* above,
              size_t length) {
  switch (filter) {
    case kNone:
      std::memmove(row, source, length);
      return true;
    case kSub:
      for (size_t i = 0; i < kChannels; ++i) row[i] = source[i];
      for (size_t i = kChannels; i < length; ++i) row[i] = uint8_t(source[i] + row[i - kChannels]);
      return true;
    case kUp:
      if (!above) {
        std::memmove(row, source, length);
        return true;
      }
      for (size_t i = 0; i < length; ++i) row[i] = uint8_t(source[i] + above[i]);
      return true;
    case kAverage:
      if (!above) {
        for (size_t i = 0; i < kChannels; ++i) row[i] = source[i];
        for (size_t i = kChannels; i < length; ++i)
          row[i] = uint8_t(source[i] + (row[i - kChannels] >> 1));
        return true;
      }
      for (size_t i = 0; i < kChannels; ++i) row[i] = uint8_t(source[i] + (above[i] >> 1));
      for (size_t i = kChannels; i < length; ++i)
        row[i] = uint8_t(source[i] + ((row[i - kChannels] + above[i]) >> 1));
      return true;
    case kPaeth:
      // With zeros above, as above the first row, the predictor is the pixel to the left.
      if (!above) return Unfilter<kChannels>(kSub, source, row, nullptr, length);
      for (size_t i = 0; i < kChannels; ++i) row[i] = uint8_t(source[i] + above[i]);
      for (size_t i = kChannels; i < length; ++i) {
        row[i] =
            uint8_t(source[i] + PaethPredictor(row[i - kChannels], above[i], above[i - kChannels]));
      }
      return true;
    default:
      return false;
  }
}

/// Undoes every row's filter where the rows were inflated, leaving the pixels packed from the
/// buffer's start.
template <size_t kChannels>
bool UnfilterRows(uint8_t* buffer, int height, size_t stride) {
  const uint8_t* above = nullptr;
  for (size_t y = 0; y < size_t(height); ++y) {
    const uint8_t* line = buffer + y * (stride + 1);
    uint8_t* row = buffer + y * stride;
    if (!Unfilter<kChannels>(line[0], line + 1, row, above, stride)) return false;
    above = row;
  }
  return true;
}

/// Spreads packed RGB pixels to RGBA in place, from the last: no pixel is written over before it
/// is read.
void AddOpaqueAlpha(uint8_t* pixels, size_t count) {
  for (size_t i = count; i-- > 0;) {
    const uint8_t r = pixels[i * 3], g = pixels[i * 3 + 1], b = pixels[i * 3 + 2];
    pixels[i * 4] = r;
    pixels[i * 4 + 1] = g;
    pixels[i * 4 + 2] = b;
    pixels[i * 4 + 3] = 255;
  }
}

}  // namespace

std::optional<Bitmap> ReadPlainPng(std::string_view bytes) {
  const std::optional<Chunks> chunks = ReadChunks(bytes);
  if (!chunks) return std::nullopt;
  const Header& header = chunks->header;
  const size_t stride = size_t(header.width) * header.channels;
  const size_t inflated = (stride + 1) * header.height;
  const size_t pixels = size_t(header.width) * header.height;

  Bitmap bitmap;
  bitmap.width = header.width;
  bitmap.height = header.height;
  bitmap.pixels.resize(std::max(inflated, pixels * 4));
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  // Exactly the rows' bytes, or not this reader's file: the general decoder takes some with more.
  if (!inflater ||
      libdeflate_zlib_decompress(inflater.get(), chunks->data.data(), chunks->data.size(),
                                 bitmap.pixels.data(), inflated, nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }
  uint8_t* buffer = bitmap.pixels.data();
  const bool undone = header.channels == 4 ? UnfilterRows<4>(buffer, header.height, stride)
                                           : UnfilterRows<3>(buffer, header.height, stride);
  if (!undone) return std::nullopt;
  if (header.channels == 3) AddOpaqueAlpha(buffer, pixels);
  bitmap.pixels.resize(pixels * 4);
  return bitmap;
}

}  // namespace engine

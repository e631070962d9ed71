// The quick reader of plain PNG files gives every pixel as the general decoder does, and leaves
// every other file, damaged ones included, to it.
#include "engine/render/png_reader.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <stb_image.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Bitmap;

constexpr int kLongestSide = 16384;

std::string BigEndian(uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

/// The checksum is left at zero: neither reader looks at it.
std::string Chunk(std::string_view type, std::string_view data) {
  return BigEndian(uint32_t(data.size())) + std::string(type) + std::string(data) + BigEndian(0);
}

struct Png {
  uint8_t colour = 6;
  int channels = 4;
  int depth = 8;
  int width = 1;
  int height = 1;
  /// Each row's filter is its number in this list, over and over.
  std::vector<uint8_t> filters = {0, 1, 2, 3, 4};
  std::string extra;
};

/// Random bytes behind each row's filter: whatever they are, they are a picture.
std::string MakePng(const Png& png) {
  std::mt19937 random(7);
  const size_t rowBytes = size_t(png.width) * png.channels * png.depth / 8;
  std::string raw;
  for (int y = 0; y < png.height; ++y) {
    raw += char(png.filters[y % png.filters.size()]);
    for (size_t i = 0; i < rowBytes; ++i) raw += char(random());
  }
  const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> packer(
      libdeflate_alloc_compressor(6), &libdeflate_free_compressor);
  std::string packed(libdeflate_zlib_compress_bound(packer.get(), raw.size()), '\0');
  packed.resize(
      libdeflate_zlib_compress(packer.get(), raw.data(), raw.size(), packed.data(), packed.size()));
  const std::string header = BigEndian(png.width) + BigEndian(png.height) + char(png.depth) +
                             char(png.colour) + std::string(3, '\0');
  return std::string("\x89PNG\r\n\x1a\n") + Chunk("IHDR", header) + png.extra +
         Chunk("IDAT", packed.substr(0, packed.size() / 2)) +
         Chunk("IDAT", packed.substr(packed.size() / 2)) + Chunk("IEND", "");
}

/// As stb gives it, in four bytes a pixel.
std::optional<std::vector<uint8_t>> StbPixels(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                            &width, &height, &channels, 4),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  return std::vector<uint8_t>(decoded.get(), decoded.get() + size_t(width) * height * 4);
}

std::optional<std::vector<uint8_t>> Pixels(const std::optional<Bitmap>& bitmap) {
  if (!bitmap) return std::nullopt;
  return bitmap->pixels;
}

TEST(PngReader, ReadsTrueColourRowsOfEveryFilterAsTheGeneralDecoderDoes) {
  Bitmap drawn(23, 11);
  std::mt19937 random(3);
  for (uint8_t& byte : drawn.pixels) byte = uint8_t(random() % 4 * 60);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"RGBA", MakePng({.width = 37, .height = 12})},
      {"RGB", MakePng({.colour = 2, .channels = 3, .width = 5, .height = 11})},
      {"one column", MakePng({.width = 1, .height = 6})},
      {"with a suggested palette", MakePng({.colour = 2,
                                            .channels = 3,
                                            .width = 4,
                                            .height = 5,
                                            .extra = Chunk("PLTE", std::string(6, '\x40'))})},
      {"written by the game", drawn.EncodePng()},
  };
  for (const auto& [name, bytes] : cases) {
    const std::optional<Bitmap> read = engine::ReadPlainPng(bytes, kLongestSide);
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(Pixels(read), StbPixels(bytes)) << name;
    EXPECT_EQ(Pixels(Bitmap::Decode(bytes)), StbPixels(bytes)) << name;
  }
  EXPECT_EQ(Bitmap::Decode(cases[1].bytes)->format, engine::PixelFormat::Opaque);
  EXPECT_EQ(Bitmap::Decode(cases[0].bytes)->format, engine::PixelFormat::Rgba);
}

TEST(PngReader, LeavesOtherAndDamagedFilesToTheGeneralDecoder) {
  const std::string whole = MakePng({.width = 6, .height = 4});
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"grey", MakePng({.colour = 0, .channels = 1, .width = 6, .height = 4})},
      {"16-bit", MakePng({.colour = 2, .channels = 3, .depth = 16, .width = 3, .height = 4})},
      {"a transparent colour", MakePng({.colour = 2,
                                        .channels = 3,
                                        .width = 6,
                                        .height = 4,
                                        .filters = {0},
                                        .extra = Chunk("tRNS", std::string(6, '\0'))})},
      {"an unknown filter", MakePng({.width = 6, .height = 4, .filters = {0, 5}})},
      {"an unknown chunk it must read",
       MakePng({.width = 6, .height = 4, .extra = Chunk("ZZZZ", "")})},
      {"cut short", whole.substr(0, whole.size() - 20)},
      {"too wide", MakePng({.width = 9, .height = 2})},
      {"larger than its data",
       whole.substr(0, 16) + BigEndian(8) + BigEndian(8) + whole.substr(24)},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(engine::ReadPlainPng(bytes, 8)) << name;
    EXPECT_EQ(Pixels(Bitmap::Decode(bytes)), StbPixels(bytes)) << name;
  }
  EXPECT_TRUE(Bitmap::Decode(cases[0].bytes)) << "grey is for the general decoder to read";
}

}  // namespace

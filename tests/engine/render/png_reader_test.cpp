// The game's own PNG reader gives the very pixels of the general decoder for every row filter, and
// leaves the files it does not read, damaged or of another kind, to it.
#include "engine/render/png_reader.h"

#include <gmock/gmock.h>
#include <libdeflate.h>
#include <stb_image.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace {

using engine::Bitmap;
using engine::ReadPlainPng;

std::string BigEndian(uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

/// A chunk with a check sum of zeros, which neither reader looks at.
std::string Chunk(std::string_view type, std::string_view body) {
  return BigEndian(uint32_t(body.size())) + std::string(type) + std::string(body) +
         std::string(4, '\0');
}

std::string Compressed(const std::string& raw) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  std::string out(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
  out.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
  libdeflate_free_compressor(compressor);
  return out;
}

/// A PNG file whose rows are random bytes behind the given filters, one a row.
struct PngFile {
  int width = 61;
  std::vector<uint8_t> filters;
  uint8_t colour = 6;  // 2 for RGB, 6 for RGBA, 3 for a palette.
  uint8_t depth = 8;
  uint8_t interlace = 0;
  std::string extraChunks;
  /// How many pieces the compressed rows are cut into, a chunk each.
  int dataChunks = 1;

  std::string Bytes() const {
    const int channels = colour == 6 ? 4 : colour == 2 ? 3 : 1;
    std::mt19937 random(7);
    std::string raw;
    for (const uint8_t filter : filters) {
      raw += char(filter);
      for (int i = 0; i < width * channels * depth / 8; ++i) raw += char(random());
    }
    const std::string header = BigEndian(width) + BigEndian(uint32_t(filters.size())) +
                               std::string{char(depth), char(colour), 0, 0, char(interlace)};
    std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + extraChunks;
    const std::string data = Compressed(raw);
    const size_t piece = data.size() / dataChunks + 1;
    for (size_t at = 0; at < data.size(); at += piece)
      file += Chunk("IDAT", data.substr(at, piece));
    return file + Chunk("IEND", "");
  }
};

std::vector<uint8_t> GeneralDecoder(const std::string& bytes) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          int(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return {};
  std::vector<uint8_t> copy(pixels, pixels + size_t(width) * height * 4);
  stbi_image_free(pixels);
  return copy;
}

TEST(PngReaderTest, EveryFilterGivesTheGeneralDecodersPixels) {
  // Each filter as the first row, where nothing lies above, and below each of the others.
  std::vector<uint8_t> filters;
  for (uint8_t first = 0; first < 5; ++first) {
    for (uint8_t next = 0; next < 5; ++next) filters.insert(filters.end(), {first, next});
  }
  struct Case {
    const char* name;
    PngFile file;
  };
  const Case cases[] = {
      {"RGBA", {.filters = filters}},
      {"RGB", {.filters = filters, .colour = 2}},
      {"one pixel wide", {.width = 1, .filters = filters}},
      {"rows in several chunks", {.filters = filters, .dataChunks = 4}},
      {"with a text chunk", {.filters = filters, .extraChunks = Chunk("tEXt", "a\0b")}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::string bytes = each.file.Bytes();
    const std::optional<Bitmap> read = ReadPlainPng(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, each.file.width);
    EXPECT_EQ(read->height, int(filters.size()));
    EXPECT_EQ(read->pixels, GeneralDecoder(bytes));
  }
}

TEST(PngReaderTest, OtherKindsAndDamagedFilesAreLeftToTheGeneralDecoder) {
  const std::vector<uint8_t> rows = {0, 1, 2, 3, 4};
  const std::string rgb = PngFile{.filters = rows, .colour = 2}.Bytes();
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"a palette",
       PngFile{.filters = rows, .colour = 3, .extraChunks = Chunk("PLTE", std::string(768, '\x40'))}
           .Bytes()},
      {"a transparent colour",
       PngFile{.filters = rows, .colour = 2, .extraChunks = Chunk("tRNS", std::string(6, '\0'))}
           .Bytes()},
      {"16 bits a channel", PngFile{.filters = rows, .depth = 16}.Bytes()},
      {"interlaced", PngFile{.filters = rows, .interlace = 1}.Bytes()},
      {"an unknown filter", PngFile{.filters = {0, 5, 0}}.Bytes()},
      {"cut short", rgb.substr(0, rgb.size() - 20)},
      {"a chunk longer than the file", rgb.substr(0, 33) + BigEndian(1 << 30) + "IDATbody"},
      {"no header first", std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IEND", "")},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_FALSE(ReadPlainPng(each.bytes));
    const std::optional<Bitmap> decoded = Bitmap::Decode(each.bytes);
    EXPECT_EQ(decoded ? decoded->pixels : std::vector<uint8_t>(), GeneralDecoder(each.bytes));
  }
}

}  // namespace

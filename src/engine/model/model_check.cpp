/*
 * Tests a .glb file from the outside in: least size, magic and version, total length, type and
 * length of the first chunk, then a parse of its JSON. The first test that fails gives the
 * message, and later ones rely on those before them. The variant for files reads the bytes and
 * puts the path in front of the message.
 */
#include "engine/model/model_check.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x46546C67;  // "glTF", little-endian.
constexpr uint32_t kVersion = 2;
constexpr uint32_t kJsonChunk = 0x4E4F534A;  // "JSON".
constexpr size_t kHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;

// Copies because `offset` need not be aligned in memory. The caller makes sure that four bytes are
// there.
uint32_t WordAt(std::string_view bytes, size_t offset) {
  uint32_t word = 0;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

}  // namespace

std::optional<std::string> FindGlbDamage(std::string_view bytes) {
  if (bytes.size() < kHeaderSize + kChunkHeaderSize) return "it is too short to be a model";
  if (WordAt(bytes, 0) != kMagic || WordAt(bytes, 4) != kVersion)
    return "it is not a glTF 2.0 binary file";
  if (WordAt(bytes, 8) != bytes.size())
    return fmt::format("it is {} bytes long where its header says {}", bytes.size(),
                       WordAt(bytes, 8));
  const size_t jsonLength = WordAt(bytes, kHeaderSize);
  if (WordAt(bytes, kHeaderSize + 4) != kJsonChunk) return "its first part is not its JSON";
  // The size test above keeps this subtraction from wrapping: a file of 100 bytes leaves 80 for
  // the JSON.
  if (jsonLength > bytes.size() - kHeaderSize - kChunkHeaderSize)
    return "its JSON runs past its end";
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // simdjson reads a little past the end of its input, so it gets a padded copy.
  const simdjson::padded_string json(bytes.substr(kHeaderSize + kChunkHeaderSize, jsonLength));
  if (parser.parse(json).get(root) != simdjson::SUCCESS || !root.is_object())
    return "its JSON does not read";
  return std::nullopt;
}

std::optional<std::string> FindModelFileDamage(const Path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  const std::optional<std::string> damage =
      bytes ? FindGlbDamage(*bytes) : std::optional<std::string>("it cannot be read");
  if (!damage) return std::nullopt;
  return fmt::format("{}: {}", file.string(), *damage);
}

}  // namespace engine

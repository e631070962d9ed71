/*
 * Reads colours from text and writes them as hex digits. Color::Parse sends text that starts with
 * # to ParseHexColor and looks up anything else in kNamedColors, whose values then take the same
 * hex path.
 */
#include "engine/base/math.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},   {"blue", "#00f"},      {"brown", "#a52a2a"},
    {"clear", "#0000"},    {"cyan", "#0ff"},    {"fuchsia", "#f0f"},   {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"}, {"lime", "#0f0"},      {"magenta", "#f0f"},
    {"maroon", "#800000"}, {"navy", "#000080"}, {"olive", "#808000"},  {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},     {"silver", "#c0c0c0"}, {"teal", "#008080"},
    {"white", "#fff"},     {"yellow", "#ff0"}};

std::optional<Color> ParseHexColor(std::string_view digits) {
  // Up to four digits means one per channel, more means two. The check below leaves three or four
  // channels, so the loop stays inside the array.
  const size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  int channels[] = {0, 0, 0, 255};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* begin = digits.data() + i * width;
    unsigned value = 0;
    // Every digit must be read: from_chars stops at the g of 1g, and the colour is refused.
    if (std::from_chars(begin, begin + width, value, 16).ptr != begin + width) return std::nullopt;
    // Repeats a single digit, so 8 becomes 0x88 and #f80 equals #ff8800.
    channels[i] = static_cast<int>(width == 1 ? value * 0x11 : value);
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  const std::string lower = ToLower(text);
  for (const auto& [name, hex] : kNamedColors) {
    if (name == lower) return Parse(hex);
  }
  return std::nullopt;
}

bool TryParseHtmlColor(std::string_view text, Color& color) {
  const std::optional<Color> parsed = Color::Parse(text);
  if (parsed) color = *parsed;
  return parsed.has_value();
}

std::string Color::ToHex() const {
  // Clamping keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128 and is written
  // 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine

/*
 * Fills the placeholders of a pattern at run time. FormatList copies the pattern and hands what
 * stands between braces to FillPlaceholder, which picks the argument, has ToString apply the
 * specifier and pads the result. Numbers with a specifier pass through NumberText, which reads a
 * letter form or turns to FromPicture; the decimal forms of both end in Shaped, where rounding,
 * zero padding and grouping happen.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"

namespace engine {
namespace {

// Bounds the digits of a letter form and the column width. F65 goes past it, so it is treated as a
// picture and, having no 0 or #, comes out as the text F65.
constexpr int kMostPlaces = 64;

struct NumberShape {
  int integerDigits = 1;
  int requiredDecimals = 0;
  int decimals = 0;
  bool grouped = false;
};

// long double holds every 64-bit integer exactly.
std::string Shaped(long double value, const NumberShape& shape) {
  const long double scaled = std::round(std::abs(value) * std::pow(10.0L, shape.decimals));
  // One digit more than the decimals keeps the whole part from being empty: 0.05 at two decimals
  // becomes 005, split into 0 and 05.
  const std::string digits = fmt::format("{:0{}.0f}", scaled, shape.decimals + 1);
  std::string whole = digits.substr(0, digits.size() - shape.decimals);
  std::string fraction = digits.substr(whole.size());
  while (std::ssize(fraction) > shape.requiredDecimals && fraction.back() == '0')
    fraction.pop_back();
  // A lone zero counts as no digit, so the picture #.## shows .05, while an integerDigits of 1 or
  // more puts the zero back.
  if (whole == "0") whole.clear();
  whole = fmt::format("{:0>{}}", whole, shape.integerDigits);
  for (auto at = std::ssize(whole) - 3; shape.grouped && at > 0; at -= 3) whole.insert(at, ",");
  // The sign depends on the rounded value, so -0.001 at two decimals reads 0.00.
  return (value < 0 && scaled != 0 ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

// Text around the outermost 0 and # is kept: "$#,0.00 each" turns 1234.5 into "$1,234.50 each".
std::string FromPicture(long double value, std::string_view picture) {
  const size_t first = picture.find_first_of("0#");
  if (first == picture.npos) return std::string(picture);
  const size_t end = picture.find_last_of("0#") + 1;
  const std::vector<std::string> halves = Split(picture.substr(first, end - first), '.');
  const std::string fraction = halves.size() > 1 ? halves[1] : "";
  const NumberShape shape{.integerDigits = static_cast<int>(std::ranges::count(halves[0], '0')),
                          .requiredDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                          .decimals = static_cast<int>(fraction.size()),
                          .grouped = Contains(halves[0], ",")};
  return fmt::format("{}{}{}", picture.substr(0, first), Shaped(value, shape), picture.substr(end));
}

std::string NumberText(long double value, std::string_view specifier) {
  // The specifier must not be empty, since substr(1) would throw; ToString answers the empty one
  // itself.
  const std::optional<int> places = ParseInt(specifier.substr(1));
  if (specifier.size() > 1 && (!places || *places < 0 || *places > kMostPlaces)) {
    return FromPicture(value, specifier);
  }
  const int decimals = places.value_or(2);
  switch (specifier[0]) {
    case 'D':
    case 'd':
      return Shaped(value, {.integerDigits = std::max(places.value_or(1), 1)});
    case 'F':
    case 'f':
      return Shaped(value, {1, decimals, decimals});
    case 'N':
    case 'n':
      return Shaped(value, {1, decimals, decimals, true});
    case 'X':
      return fmt::format("{:0{}X}", static_cast<int64_t>(value), places.value_or(1));
    case 'x':
      return fmt::format("{:0{}x}", static_cast<int64_t>(value), places.value_or(1));
    default:
      return FromPicture(value, specifier);
  }
}

std::optional<std::string> FillPlaceholder(std::string_view inside,
                                           std::initializer_list<FormatArgument> arguments) {
  const size_t colon = inside.find(':');
  // Only what precedes the colon is split, so the comma of a picture such as #,0 is not taken for
  // a width.
  const std::vector<std::string> head = Split(inside.substr(0, colon), ',');
  const std::optional<int> index = ParseInt(head[0]);
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  const std::string text =
      arguments.begin()[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
  const int width =
      std::clamp(head.size() > 1 ? ParseInt(head[1]).value_or(0) : 0, -kMostPlaces, kMostPlaces);
  const std::string padding(std::max(0, std::abs(width) - Utf16Length(text)), ' ');
  return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view specifier) const {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* time = std::get_if<DateTime>(&value_)) {
    return time->ToString(specifier.empty() ? DateTime::kZonedPattern : specifier);
  }
  if (const auto* whole = std::get_if<int64_t>(&value_)) {
    return specifier.empty() ? std::to_string(*whole) : NumberText(*whole, specifier);
  }
  // Reals are first cut to the digits they really hold, so that 0.1f reads 0.1.
  const auto* single = std::get_if<float>(&value_);
  const std::string plain =
      single ? fmt::format("{:.7G}", *single) : fmt::format("{:.15G}", std::get<double>(value_));
  const double real = ParseDouble(plain).value_or(NAN);
  // Infinity and NaN keep their plain text, whatever the specifier.
  return specifier.empty() || !std::isfinite(real) ? plain : NumberText(real, specifier);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    const bool doubled = pattern.starts_with("{{") || pattern.starts_with("}}");
    const size_t close = pattern[0] == '{' && !doubled ? pattern.find('}') : pattern.npos;
    std::optional<std::string> filled;
    if (close != pattern.npos) filled = FillPlaceholder(pattern.substr(1, close - 1), arguments);
    // An unfilled { is copied alone and the walk goes on behind it, so {9} with one argument stays
    // {9}. Filled text is not scanned again, so braces inside an argument survive.
    result += filled ? std::string_view(*filled) : pattern.substr(0, 1);
    pattern.remove_prefix(filled ? close + 1 : doubled ? 2 : 1);
  }
  return result;
}

}  // namespace engine

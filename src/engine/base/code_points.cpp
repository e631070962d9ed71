/*
 * Converts UTF-8 to code points and back by way of UTF-16, where ICU's macros split and join
 * surrogate pairs. The digit tests and the regular expression work on the converted text, so a
 * character is one element whatever its length in bytes.
 */
#include "engine/base/code_points.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace engine {
namespace {

std::wstring ToWide(std::string_view text) {
  const std::u32string codePoints = ToCodePoints(text);
  return std::wstring(codePoints.begin(), codePoints.end());
}

std::string FromWide(std::wstring_view text) {
  return FromCodePoints(std::u32string(text.begin(), text.end()));
}

}  // namespace

std::u32string ToCodePoints(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  std::u32string codePoints;
  // U16_NEXT moves `at` on by one or two units, so the loop has no step of its own.
  for (int32_t at = 0, length = static_cast<int32_t>(units.size()); at < length;) {
    UChar32 codePoint = 0;
    U16_NEXT(units.data(), at, length, codePoint);
    codePoints.push_back(static_cast<char32_t>(codePoint));
  }
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::u16string units;
  for (const char32_t codePoint : codePoints) {
    // Beyond U+FFFF a code point takes two units: U+1F600 becomes D83D DE00.
    if (codePoint > 0xFFFF) {
      units +=
          {static_cast<char16_t>(U16_LEAD(codePoint)), static_cast<char16_t>(U16_TRAIL(codePoint))};
    } else {
      units += static_cast<char16_t>(codePoint);
    }
  }
  return ToUtf8(units);
}

bool IsDigit(char32_t codePoint) { return u_isdigit(static_cast<UChar32>(codePoint)); }

bool IsAllDigits(std::string_view text) {
  const std::u32string codePoints = ToCodePoints(text);
  // The test for empty is needed because all_of holds for an empty range.
  return !codePoints.empty() && std::ranges::all_of(codePoints, IsDigit);
}

CodePointRegex::CodePointRegex(std::string_view pattern)
    : regex_(ToWide(pattern), std::regex::ECMAScript) {}

bool CodePointRegex::Search(std::string_view text) const {
  return std::regex_search(ToWide(text), regex_);
}

std::string CodePointRegex::Replace(std::string_view text, std::string_view with) const {
  // `with` is a format string, in which "$&" stands for the match and "$1" for its first group.
  return FromWide(std::regex_replace(ToWide(text), regex_, ToWide(with)));
}

}  // namespace engine

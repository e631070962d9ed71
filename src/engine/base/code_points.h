// Tests on texts that count code points, not bytes: a full-width digit is one character.
#pragma once

#include <regex>
#include <string>
#include <string_view>

namespace engine {

/// The code points of UTF-8 text; malformed input becomes U+FFFD, as in ToUtf16.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

/// A decimal digit of any script: "7", "７" or "٧".
bool IsDigit(char32_t codePoint);
/// Whether `text` is one or more such digits.
bool IsAllDigits(std::string_view text);

/// A regular expression in ECMAScript syntax over code points, so that "[0-9０-９,.]" takes the
/// full-width "５" as one character in its class.
class CodePointRegex {
 public:
  /// Throws std::regex_error for a malformed pattern.
  explicit CodePointRegex(std::string_view pattern);

  bool Search(std::string_view text) const;
  /// Every match replaced with `with`.
  std::string Replace(std::string_view text, std::string_view with) const;

 private:
  // wchar_t holds a whole code point here, and the standard library has no char32_t regex.
  static_assert(sizeof(wchar_t) == sizeof(char32_t));
  std::wregex regex_;
};

}  // namespace engine

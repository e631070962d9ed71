// Texts are UTF-8 everywhere. Limits and indices that reach players or the server count UTF-16
// units, hence the conversions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Splits at runs of blanks and line breaks; gives no empty pieces.
std::vector<std::string> SplitWords(std::string_view text);
/// Accepts CR, LF and CRLF. A final line break starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Removes white space from both ends, U+00A0 and U+3000 included.
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
int Utf16Length(std::string_view text);
/// Throws std::out_of_range when `start` lies past the end. A negative `length` takes the rest.
std::string Utf16Substring(std::string_view text, int start, int length = -1);

/// Blanks around the number and a leading "+" are allowed; the decimal mark is ".".
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine

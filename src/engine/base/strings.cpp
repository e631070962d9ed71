/*
 * Cuts, joins, converts and parses UTF-8 text. The helpers build on one another: Replace is a
 * Split followed by a Join, SplitLines is two Replaces and a Split, and the parsers trim with
 * TrimmedView first. Changing how Split treats empty pieces therefore changes all of these.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kAsciiBlanks = " \t\r\n\v\f";
// These are strings because the last two take two and three bytes in UTF-8, which a search for
// single characters cannot match.
constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\v", "\f", "\u00a0", "\u3000"};
constexpr UChar32 kReplacementCharacter = 0xFFFD;

// Repeats until a pass removes nothing, since blanks can come in any order. For "\n x" the first
// pass drops the line break, the second the space, and the third finds the size still 1 and ends
// the loop.
std::string_view TrimmedView(std::string_view text) {
  for (size_t before = 0; before != text.size();) {
    before = text.size();
    for (std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) text.remove_prefix(blank.size());
      if (text.ends_with(blank)) text.remove_suffix(blank.size());
    }
  }
  return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = TrimmedView(text);
  // from_chars takes a minus sign but no plus. "+-5" keeps its plus and so fails below instead of
  // being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12px" gives nothing, as do empty text and a number out of
  // range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char first, char last, char newFirst) {
  std::string result(text);
  for (char& c : result) {
    // The bytes of longer UTF-8 characters lie outside the ASCII letters and pass through
    // unchanged.
    if (c >= first && c <= last) c = static_cast<char>(c - first + newFirst);
  }
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it leaves the text in one piece. With ",",
  // the text "a,,b" gives "a", "" and "b".
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kAsciiBlanks); start != text.npos;) {
    const size_t end = text.find_first_of(kAsciiBlanks, start);
    // At the last word `end` is npos; substr then stops at the end of the text, and the next
    // search finds nothing.
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kAsciiBlanks, end);
  }
  return words;
}

std::vector<std::string> SplitLines(std::string_view text) {
  // CRLF must be replaced first, or its CR would become a second line break.
  std::vector<std::string> lines = Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
  // Split gives at least one piece, so back() is valid. Empty text ends up with no lines, and
  // "a\n\n" with "a" and "".
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // The text put in is not searched again, and an empty `from` changes nothing.
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'Z', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'z', 'A'); }

std::u16string ToUtf16(std::string_view text) {
  // One unit a byte is enough room: characters of one to three bytes become one unit, those of
  // four bytes become two.
  std::u16string result(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), kReplacementCharacter, nullptr, &error);
  result.resize(length);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  // A single unit needs at most three bytes, and a surrogate pair takes four for its two units.
  constexpr size_t kMostBytesPerUnit = 3;
  std::string result(text.size() * kMostBytesPerUnit, '\0');
  int32_t length = 0;
  UErrorCode error = U_ZERO_ERROR;
  u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                     static_cast<int32_t>(text.size()), kReplacementCharacter, nullptr, &error);
  result.resize(length);
  return result;
}

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Utf16Substring(std::string_view text, int start, int length) {
  // A cut between the halves of a surrogate pair leaves a lone half, which ToUtf8 turns into
  // U+FFFD.
  return ToUtf8(ToUtf16(text).substr(start, length < 0 ? std::u16string::npos : length));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(TrimmedView(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace engine

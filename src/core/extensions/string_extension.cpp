/*
 * Reads dates, colours and pieces out of text. Both date readers use the same parser and differ
 * only in how a failure shows: a flag in one, a usable date in the other.
 */
#include "core/extensions/string_extension.h"

bool StringExtension::TryDateTime(std::string_view str, DateTime& ret) {
  const std::optional<DateTime> parsed = DateTime::ParseZoned(str);
  ret = parsed.value_or(DateTime::MinValue());
  return parsed.has_value();
}

DateTime StringExtension::ToDateTime(std::string_view str) {
  const std::optional<DateTime> parsed = DateTime::ParseZoned(str);
  return parsed ? *parsed : DateTime::UtcNow();
}

Color StringExtension::ParseColor24(std::string_view text, int offset) {
  constexpr float kPerStep = 1.0f / 255;
  const auto channel = [&](int at) {
    // "FF" is 15 * 16 + 15 = 255, which scales to 1, and "80" is 128, about 0.5. It is `at` that
    // throws past the end of the text.
    return static_cast<float>(HexToDecimal(text.at(at)) * 16 + HexToDecimal(text.at(at + 1))) *
           kPerStep;
  };
  return {channel(offset), channel(offset + 2), channel(offset + 4), 1};
}

int StringExtension::HexToDecimal(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 15;
}

std::string StringExtension::GetSplitString(std::string_view str, char separator, int index) {
  const std::vector<std::string> pieces = Split(str, separator);
  return index >= 0 && index < std::ssize(pieces) ? pieces[index] : "";
}

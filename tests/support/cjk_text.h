#pragma once

#include <string_view>

/// Whether the text holds Chinese, Japanese or Korean letters or their punctuation (U+3000 to
/// U+9FFF, or a Hangul syllable): a screen in English or in another Latin-written language shows
/// none of them, so a label fixed in one language is caught wherever it shows.
inline bool HasCjkText(std::string_view utf8) {
  constexpr unsigned char kFirstCjkLead = 0xE3, kLastCjkLead = 0xE9;        // U+3000 to U+9FFF
  constexpr unsigned char kFirstHangulLead = 0xEA, kLastHangulLead = 0xED;  // U+A000 to U+DFFF
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= kFirstCjkLead && byte <= kLastCjkLead) return true;
    if (byte >= kFirstHangulLead && byte <= kLastHangulLead) return true;
  }
  return false;
}

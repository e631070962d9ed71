#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/text_settings.h"

namespace engine {

// How good a place is for ending a line. A line ends at the last of the best places it holds.
enum class BreakQuality : uint8_t {
  Never,       // Inside one character.
  LastResort,  // Inside a word.
  Tolerable,   // Between the syllables of a Korean word, the letters of a Japanese phrase, or the
               // two halves of a Japanese verb joined from two.
  Good,
};

// Rates the place before each UTF-16 unit of a text without tags, in the language of its box:
// Japanese lines end between phrases, the others' between any two words or letters the rules allow.
std::vector<BreakQuality> RateLineBreaks(std::u16string_view text, TextLanguage language);

}  // namespace engine

#include "tools/pack/steps/untranslated.h"

#include <algorithm>
#include <string>

namespace pack {
namespace {

// Runs of letters that read the same in every language of the game.
// clang-format off
constexpr std::string_view kSharedMarks[] = {
    "OK",                                          // Japanese buttons say it as English does
    "AP", "RP", "Lv", "Ver", "pt", "MAX", "VIP",   // the game's own abbreviations
    "N", "R", "SR", "SSR", "UR",                   // card rarities
    "PERFECT", "GREAT", "NICE", "MISS",            // judgements, as the skills' names quote them
    "English",                                     // a language's name, written in that language
};
// clang-format on

// The letters of a date pattern, such as "yyyy/MM/dd HH:mm".
constexpr std::string_view kDatePatternLetters = "yMdHhms";

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsSharedMark(std::string_view run) {
  return std::ranges::count(kSharedMarks, run) > 0 ||
         run.find_first_not_of(kDatePatternLetters) == run.npos;
}

// `text` less its placeholders ("{0}", "{0:#,0}"), which name no word.
std::string WithoutPlaceholders(std::string_view text) {
  std::string kept;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t close = text[at] == '{' ? text.find('}', at) : text.npos;
    if (close == text.npos) {
      kept += text[at];
    } else {
      at = close;
    }
  }
  return kept;
}

}  // namespace

bool IsLeftInEnglish(std::string_view english, std::string_view text) {
  if (english != text) return false;
  const std::string words = WithoutPlaceholders(english);
  for (auto start = words.begin(); start != words.end();) {
    start = std::find_if(start, words.end(), IsLetter);
    const auto end = std::find_if_not(start, words.end(), IsLetter);
    if (start != end && !IsSharedMark(std::string_view(start, end))) return true;
    start = end;
  }
  return false;
}

}  // namespace pack

#include "gacha/direction/text_generator.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/random.h"

namespace TAVRO::Gacha::Direction {
namespace {

using engine::Random;

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
/// A digit is "1" when its draw out of 100 is above this.
constexpr int kDigitOneAbove = 50;
/// With a nine-letter word the one digit goes last when its draw is below this.
constexpr int kDigitLastBelow = 51;
constexpr size_t kWordAlone = 10;
constexpr size_t kOneDigit = 9;

std::string Letters(int cnt) {
  std::string letters;
  std::string remaining(kAlphabet);
  for (int i = 0; i < cnt; ++i) {
    // Past 26 the letters start over and repeat: the board has no more.
    if (remaining.empty()) remaining = kAlphabet;
    const int index = Random::Range(0, static_cast<int>(remaining.size()) - 1);
    letters += remaining[index];
    remaining.erase(index, 1);
  }
  return letters;
}

std::string Digit() { return Random::Range(0, 100) > kDigitOneAbove ? "1" : "2"; }

std::string Decorated(std::string word) {
  if (word.size() >= kWordAlone + 1) return {};
  if (word.size() == kWordAlone) return word;
  if (word.size() == kOneDigit)
    return Random::Range(0, 100) < kDigitLastBelow ? word + Digit() : Digit() + word;
  const std::string before = Digit();
  return before + word + Digit();
}

}  // namespace

const std::map<int, std::vector<std::string>>& TextGenerator::WordsDictionary() {
  static const std::map<int, std::vector<std::string>> words = {
      {1, {"PRIDE"}}, {2, {"GREED"}},    {3, {"ENVY"}}, {4, {"WRATH"}},
      {5, {"LUST"}},  {6, {"GLUTTONY"}}, {7, {"SLOTH"}}};
  return words;
}

std::string TextGenerator::Generate(int cnt) {
  std::string text = Letters(cnt);
  if (cnt <= 1) return text;
  const auto& words = WordsDictionary();
  const int key = Random::Range(1, static_cast<int>(words.size()) - 1);
  const auto& list = words.at(key);
  std::string word = list.at(Random::Range(0, static_cast<int>(list.size()) - 1));
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string placed = Decorated(word);
  // The word needs a letter to spare; a shorter text keeps its letters alone.
  const int width = static_cast<int>(placed.size());
  if (placed.empty() || cnt < width + 1) return text;
  const int start = Random::Range(0, cnt - width - 1);
  return text.replace(start, width, placed);
}

std::vector<int> TextGenerator::GetDuplicateIndex(const std::string& text) {
  std::vector<int> repeated;
  std::set<char> seen;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    if (!seen.insert(text[i]).second) repeated.push_back(i);
  }
  return repeated;
}

}  // namespace TAVRO::Gacha::Direction

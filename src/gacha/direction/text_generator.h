#pragma once

#include <map>
#include <string>
#include <vector>

namespace TAVRO::Gacha::Direction {

/// The text that the planchette spells on the board: one character per prize.
class TextGenerator {
 public:
  /// The sin words by `SinsType`.
  static const std::map<int, std::vector<std::string>>& WordsDictionary();

  /// `cnt` different letters, never 'z' below 26; from two prizes on, a sin word with a digit on
  /// either side overwrites some of them, when it fits with a letter to spare.
  static std::string Generate(int cnt);
  /// The positions of every second and later occurrence of a character, ascending.
  static std::vector<int> GetDuplicateIndex(const std::string& text);
};

}  // namespace TAVRO::Gacha::Direction

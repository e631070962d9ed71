#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TAVRO::Quest {

/// The quest that tells the main story.
inline constexpr std::string_view kMainQuestCode = "001";
/// What a part code without a quest decodes to.
inline constexpr std::string_view kNoQuestCode = "000";

/// Decodes the numbers by which master data names quest parts. A full code has ten digits: map
/// type (1), quest (3), chapter (3) and three that carry no meaning, as in 1'001'012'019.
class PartCode {
 public:
  /// Three digits; "000" for a text that is no number or has fewer than nine digits.
  static std::string QuestCode(std::string_view code);
  /// 0 for a text that is no number, -1 for a value below 10.
  static int Chapter(std::string_view code);
  /// The map type, with the same fallbacks as Chapter.
  static int ModeType(std::string_view code);

  /// The number made of `checkCount` + 1 digits from position `beginCheckDigit`, counted from the
  /// right starting at 0; -1 for a code below 10.
  static int Digits(int64_t code, int beginCheckDigit, int checkCount);
  /// Digits, written as a quest code.
  static std::string DigitsAsQuestCode(int64_t code, int beginCheckDigit, int checkCount);
  /// 1 for every value below 10.
  static int DigitCount(int64_t value);
};

}  // namespace TAVRO::Quest

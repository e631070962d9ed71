#pragma once

#include <string_view>

namespace TAVRO::Common {

/// Constants that many screens share.
class SettingValue {
 public:
  /// A sixteenth of the screen's width or height in pixels, as it was at the first ask.
  static float swipeJudgmentDistance();
  static float swipeVerticalJudgmentDistanceVertical();

  static constexpr int UserNameCharacterLimit = 10;
  static constexpr int UserIntroductionCharacterLimit = 24;
  /// Tags would reach the rich text, and a typed backslash-n would become a line feed.
  static constexpr std::string_view ngStrings[] = {"<", ">", "\\n"};
  static constexpr bool IsLanguage_ChineseTraditional = true;
  static constexpr bool IsLanguage_Korean = true;

  static bool IsNgWord(std::string_view text);
};

}  // namespace TAVRO::Common

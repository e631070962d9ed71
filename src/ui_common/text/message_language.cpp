#include <algorithm>

#include "data/save/save_data.h"
#include "engine/base/strings.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Common {
namespace {

using Network::LanguageId;

LanguageId PlayerLanguage() { return Data::SaveData::Instance().userData.LanguageId(); }

}  // namespace

std::string MessageUtility::SplitByLanguage(std::string_view text, LanguageId languageId) {
  constexpr std::string_view kAtMark = "<ATMARK>";
  constexpr std::string_view kEscapedLineFeed = "\\n";
  const std::vector<std::string> parts = engine::Split(engine::Replace(text, "@@", kAtMark), '@');
  const int index = engine::ToInt(languageId) - 1;
  if (index < 0 || index >= ssize(parts)) return "";

  std::string part = engine::Replace(parts[index], kAtMark, "@");
  if (PlayerLanguage() == LanguageId::ChineseTraditional) {
    part = engine::Replace(part, "</i>", "</i>\u00A0");
  }
  std::string_view rest = part;
  if (rest.starts_with(kEscapedLineFeed)) rest.remove_prefix(kEscapedLineFeed.size());
  if (rest.ends_with(kEscapedLineFeed)) rest.remove_suffix(kEscapedLineFeed.size());
  return engine::Trim(rest);
}

LanguageId MessageUtility::GetLanguageInText(std::string_view text) {
  return SplitByLanguage(text, PlayerLanguage()).empty() ? LanguageId::English : PlayerLanguage();
}

std::string MessageUtility::SplitByLanguage(std::string_view text) {
  return SplitByLanguage(text, GetLanguageInText(text));
}

bool MessageUtility::IsKanjiAndHangeul(std::string_view text) {
  return std::ranges::any_of(engine::ToUtf16(SplitByLanguage(text)), [](char16_t unit) {
    return (unit >= u'가' && unit <= u'힣') || (unit >= u'一' && unit <= u'龠');
  });
}

std::string MessageUtility::ReplaceSpace(std::string_view text) {
  const bool replaces = PlayerLanguage() > LanguageId::English && IsKanjiAndHangeul(text);
  return replaces ? engine::Replace(text, " ", "\u00A0") : std::string(text);
}

}  // namespace TAVRO::Common

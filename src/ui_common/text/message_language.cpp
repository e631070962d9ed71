/*
 * Picks one language's part out of a text that holds several, split at '@', and falls back to
 * English where the player's part is empty. The split for a given language does the cutting and
 * trimming, and the other methods go through it. The player's language is read from the save data
 * at each call, so nothing here has to be refreshed when it changes.
 */
#include <unicode/uchar.h>

#include <algorithm>

#include "data/save/save_data.h"
#include "engine/base/strings.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Common {
namespace {

using Network::LanguageId;

LanguageId PlayerLanguage() { return Data::SaveData::Instance().userData.LanguageId(); }

// Drops white space as Unicode has it, the no-break space included, from both ends. Every such
// character lies in the basic plane, so each is one UTF-16 unit.
std::string TrimWhiteSpace(std::string_view text) {
  const std::u16string units = engine::ToUtf16(text);
  const auto blank = [](char16_t unit) { return u_isUWhiteSpace(unit) != 0; };
  const auto first = std::ranges::find_if_not(units, blank);
  const auto last = std::find_if_not(units.rbegin(), units.rend(), blank).base();
  // In a text of nothing but blanks `first` is the end and `last` the beginning, so the comparison
  // also covers that case.
  return first < last ? engine::ToUtf8(std::u16string_view(first, last)) : std::string();
}

}  // namespace

std::string MessageUtility::SplitByLanguage(std::string_view text, LanguageId languageId) {
  constexpr std::string_view kAtMark = "<ATMARK>";
  constexpr std::string_view kEscapedLineFeed = "\\n";
  // The doubled sign is hidden behind the marker before the split, or it would count as two
  // separators: "a@@b@c" gives "a@b" and "c".
  const std::vector<std::string> parts = engine::Split(engine::Replace(text, "@@", kAtMark), '@');
  // Ids count from one and parts from zero. An id beyond the last part gives an empty string,
  // which callers take as the sign to fall back.
  const int index = engine::ToInt(languageId) - 1;
  if (index < 0 || index >= ssize(parts)) return "";

  std::string part = engine::Replace(parts[index], kAtMark, "@");
  if (PlayerLanguage() == LanguageId::ChineseTraditional) {
    // A space added at the very end of the part is trimmed off again below.
    part = engine::Replace(part, "</i>", "</i>\u00A0");
  }
  std::string_view rest = part;
  // This is a backslash and an 'n' as written in the text, not a real line feed. At most one goes
  // from each end.
  if (rest.starts_with(kEscapedLineFeed)) rest.remove_prefix(kEscapedLineFeed.size());
  if (rest.ends_with(kEscapedLineFeed)) rest.remove_suffix(kEscapedLineFeed.size());
  return TrimWhiteSpace(rest);
}

LanguageId MessageUtility::GetLanguageInText(std::string_view text) {
  return SplitByLanguage(text, PlayerLanguage()).empty() ? LanguageId::English : PlayerLanguage();
}

std::string MessageUtility::SplitByLanguage(std::string_view text) {
  std::string part = SplitByLanguage(text, PlayerLanguage());
  return part.empty() ? SplitByLanguage(text, LanguageId::English) : part;
}

// Judges the part the player would read, after the fallback to English. Kana alone do not count.
bool MessageUtility::IsKanjiAndHangeul(std::string_view text) {
  return std::ranges::any_of(engine::ToUtf16(SplitByLanguage(text)), [](char16_t unit) {
    return (unit >= u'가' && unit <= u'힣') || (unit >= u'一' && unit <= u'龠');
  });
}

std::string MessageUtility::ReplaceSpace(std::string_view text) {
  // The test looks at the player's part, but the replacement covers the whole text, the other
  // languages' parts included.
  const bool replaces = PlayerLanguage() > LanguageId::English && IsKanjiAndHangeul(text);
  return replaces ? engine::Replace(text, " ", "\u00A0") : std::string(text);
}

}  // namespace TAVRO::Common

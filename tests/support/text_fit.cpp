#include "tests/support/text_fit.h"

#include <unicode/brkiter.h>

#include <memory>

#include "engine/base/strings.h"
#include "engine/text/rich_tags.h"

namespace {

/// Kana, the long-vowel mark and the ideographs: the letters of a Chinese or Japanese word.
bool IsCjkLetter(char16_t unit) {
  constexpr char16_t kKanaFirst = u'\u3041', kKanaLast = u'\u30FF';
  constexpr char16_t kRareHanFirst = u'\u3400', kRareHanLast = u'\u4DBF';
  constexpr char16_t kHanFirst = u'\u4E00', kHanLast = u'\u9FFF';
  return (unit >= kKanaFirst && unit <= kKanaLast) ||
         (unit >= kRareHanFirst && unit <= kRareHanLast) || (unit >= kHanFirst && unit <= kHanLast);
}

/// Whether the text is prose: it holds a sentence's or a clause's mark. Japanese prose is set solid
/// and wraps between any two letters, inside words too; labels, names and headings do not.
bool IsProse(std::u16string_view text) {
  return text.find_first_of(u"。、！？，．!?") != std::u16string_view::npos;
}

/// The text as read, and for each of its units the unit of the laid-out source it came from.
struct ReadText {
  std::u16string units;
  std::vector<int> sourceIndex;
};

ReadText WithoutTags(std::u16string_view source, bool richText) {
  ReadText read;
  for (int i = 0; i < static_cast<int>(source.size());) {
    if (const auto tag = richText ? engine::ReadRichTag(source.substr(i)) : std::nullopt) {
      i += tag->length;
      continue;
    }
    read.units.push_back(source[i]);
    read.sourceIndex.push_back(i++);
  }
  return read;
}

/// The words of a Japanese text, found with the language's dictionary.
class WordBreaks {
 public:
  explicit WordBreaks(const std::u16string& text) : text_(text.data(), int(text.size())) {
    UErrorCode status = U_ZERO_ERROR;
    iterator_.reset(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
    if (U_FAILURE(status)) iterator_.reset();
    if (iterator_) iterator_->setText(text_);
  }
  /// The word that `at` falls inside, or nothing when `at` lies between two words.
  std::optional<std::pair<int, int>> WordAround(int at) {
    if (!iterator_ || iterator_->isBoundary(at)) return std::nullopt;
    const int end = iterator_->current();
    return std::pair{iterator_->previous(), end};
  }

 private:
  icu::UnicodeString text_;
  std::unique_ptr<icu::BreakIterator> iterator_;
};

}  // namespace

std::optional<std::string> CjkWordSplit(engine::Text& text) {
  const std::u16string source = ToUtf16(text.text);
  const engine::TextLayout& laid = text.layout();
  // A text that its class composes anew is laid out from other units than its own.
  if (source.size() != laid.characters.size()) return std::nullopt;
  const ReadText read = WithoutTags(source, text.richText);
  if (IsProse(read.units)) return std::nullopt;
  const float boxWidth = text.transform()->rect().width;
  WordBreaks words(read.units);
  size_t unit = 0;
  for (size_t line = 1; line < laid.lines.size(); ++line) {
    const int breakAt = laid.lines[line].start;
    if (breakAt == laid.lines[line - 1].start || source[breakAt - 1] == u'\n') continue;
    while (unit < read.sourceIndex.size() && read.sourceIndex[unit] < breakAt) ++unit;
    if (unit == 0 || unit >= read.units.size()) continue;
    if (!IsCjkLetter(read.units[unit - 1]) || !IsCjkLetter(read.units[unit])) continue;
    const auto word = words.WordAround(static_cast<int>(unit));
    if (!word) continue;
    float width = 0;
    for (int i = word->first; i < word->second; ++i)
      width += laid.characters[read.sourceIndex[i]].advance;
    // A word wider than its box has to break somewhere.
    if (width > boxWidth) continue;
    return ToUtf8(read.units.substr(word->first, word->second - word->first));
  }
  return std::nullopt;
}

#include "engine/text/line_breaks.h"

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <memory>
#include <stdexcept>

#include "engine/base/global.h"

namespace engine {
namespace {

struct BreakIterators {
  BreakIterators() {
    UErrorCode status = U_ZERO_ERROR;
    // Strict rules also keep small kana and the long-vowel mark from starting a line.
    lines.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    // Japanese read well only when a line ends between phrases ("始めるぞ", not "始め / るぞ").
    phrases.reset(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict;lw=phrase"), status));
    characters.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
      throw std::runtime_error(fmt::format("No line-breaking data: {}", u_errorName(status)));
    }
  }

  std::unique_ptr<icu::BreakIterator> lines;
  std::unique_ptr<icu::BreakIterator> phrases;
  std::unique_ptr<icu::BreakIterator> characters;
};

bool IsHangulSyllable(char16_t unit) { return unit >= u'가' && unit <= u'힣'; }

template <class Visit>
void ForEachInnerBoundary(icu::BreakIterator& iterator, const icu::UnicodeString& text,
                          Visit visit) {
  iterator.setText(text);
  for (int at = iterator.next(); at > 0 && at < text.length(); at = iterator.next()) visit(at);
}

}  // namespace

std::vector<BreakQuality> RateLineBreaks(std::u16string_view text, TextLanguage language) {
  const BreakIterators& iterators = Global<BreakIterators>();
  const icu::UnicodeString source(text.data(), static_cast<int>(text.size()));
  std::vector<BreakQuality> ratings(text.size(), BreakQuality::Never);
  ForEachInnerBoundary(*iterators.characters, source,
                       [&](int at) { ratings[at] = BreakQuality::LastResort; });
  const bool byPhrase = language == TextLanguage::Japanese;
  // Inside a Japanese phrase a line may still end between two kana, as it must when the phrase is
  // wider than the box: that reads as wrapping, not as a word cut in two.
  const BreakQuality betweenLetters = byPhrase ? BreakQuality::Tolerable : BreakQuality::Good;
  const auto rate = [&](BreakQuality quality) {
    return [&, quality](int at) {
      const bool inKoreanWord = IsHangulSyllable(text[at]) && u_isalnum(text[at - 1]);
      ratings[at] = inKoreanWord ? BreakQuality::Tolerable : quality;
    };
  };
  ForEachInnerBoundary(*iterators.lines, source, rate(betweenLetters));
  if (byPhrase) ForEachInnerBoundary(*iterators.phrases, source, rate(BreakQuality::Good));
  return ratings;
}

}  // namespace engine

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
    characters.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
      throw std::runtime_error(fmt::format("No line-breaking data: {}", u_errorName(status)));
    }
  }

  std::unique_ptr<icu::BreakIterator> lines;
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

std::vector<BreakQuality> RateLineBreaks(std::u16string_view text) {
  const BreakIterators& iterators = Global<BreakIterators>();
  const icu::UnicodeString source(text.data(), static_cast<int>(text.size()));
  std::vector<BreakQuality> ratings(text.size(), BreakQuality::Never);
  ForEachInnerBoundary(*iterators.characters, source,
                       [&](int at) { ratings[at] = BreakQuality::LastResort; });
  ForEachInnerBoundary(*iterators.lines, source, [&](int at) {
    const bool inKoreanWord = IsHangulSyllable(text[at]) && u_isalnum(text[at - 1]);
    ratings[at] = inKoreanWord ? BreakQuality::Tolerable : BreakQuality::Good;
  });
  return ratings;
}

}  // namespace engine

#include "engine/text/line_breaks.h"

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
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

/// The kana that end a verb's stem when a second verb joins it ("磨き" of "磨き上げる"). The
/// particles に, で, て and へ are left out: a line may well end after them.
constexpr std::u16string_view kStemEndings = u"いきしちひみりぎじびえけせねめれげべ";

/// The second verbs that join a stem into one verb, each with the first kana of its ending. The
/// dictionary knows both halves as words, so each join is a phrase boundary that reads as a word
/// cut in two: "磨き / 上げる", "書き / 込んだ".
constexpr std::u16string_view kJoinedVerbs[] = {
    u"上げ", u"上が", u"込む", u"込み", u"込ん", u"込め", u"出す", u"出し", u"出さ", u"続け",
    u"始め", u"終わ", u"終え", u"切る", u"切っ", u"切り", u"切れ", u"合う", u"合っ", u"合わ",
    u"直す", u"直し", u"返す", u"返し", u"付け", u"過ぎ", u"忘れ", u"慣れ", u"尽く", u"抜く",
    u"抜い", u"抜け", u"回る", u"回っ", u"回し", u"取る", u"取っ", u"取り", u"立て", u"詰め",
};

/// The honorifics that stand before a word in kanji ("ご依頼", "お名前"): no line ends after them.
constexpr std::u16string_view kHonorifics = u"ごお御";

bool IsIdeograph(char16_t unit) { return unit >= u'\u4E00' && unit <= u'\u9FFF'; }

/// Whether the place before `at` parts an honorific from its word.
bool PartsAnHonorific(std::u16string_view text, size_t at) {
  return at >= 2 && at < text.size() &&
         kHonorifics.find(text[at - 1]) != std::u16string_view::npos && IsIdeograph(text[at]);
}

/// Whether the place before `at` lies inside a verb joined from two.
bool JoinsTwoVerbs(std::u16string_view text, size_t at) {
  if (at < 2 || kStemEndings.find(text[at - 1]) == std::u16string_view::npos) return false;
  const std::u16string_view rest = text.substr(at);
  return std::ranges::any_of(kJoinedVerbs,
                             [rest](std::u16string_view verb) { return rest.starts_with(verb); });
}

/// A line ends well between two phrases, unless the dictionary's phrases cut a word in two.
void RatePhraseBoundary(std::u16string_view text, size_t at, std::vector<BreakQuality>& ratings) {
  if (PartsAnHonorific(text, at)) {
    // The honorific begins the next phrase, not ends this one: the line may end before it.
    ratings[at] = BreakQuality::Tolerable;
    if (ratings[at - 1] == BreakQuality::Tolerable) ratings[at - 1] = BreakQuality::Good;
    return;
  }
  ratings[at] = JoinsTwoVerbs(text, at) ? BreakQuality::Tolerable : BreakQuality::Good;
}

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
  if (!byPhrase) return ratings;
  ForEachInnerBoundary(*iterators.phrases, source,
                       [&](int at) { RatePhraseBoundary(text, at, ratings); });
  return ratings;
}

}  // namespace engine

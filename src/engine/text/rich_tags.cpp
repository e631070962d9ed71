/*
 * Reads one tag at the start of a text by trying each spelling in a table. The value returned is a
 * view into the caller's text, and the length, brackets included, tells how far to step.
 */
#include "engine/text/rich_tags.h"

namespace engine {
namespace {

struct TagSpelling {
  RichTag::Kind kind;
  std::u16string_view opening;
  std::u16string_view closing;
};

constexpr TagSpelling kTagSpellings[] = {
    {RichTag::Kind::Bold, u"<b>", u"</b>"},
    {RichTag::Kind::Italic, u"<i>", u"</i>"},
    {RichTag::Kind::Size, u"<size=", u"</size>"},
    {RichTag::Kind::Color, u"<color=", u"</color>"},
};

std::u16string_view WithoutQuotes(std::u16string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

std::optional<RichTag> ReadRichTag(std::u16string_view text) {
  if (!text.starts_with(u'<')) return std::nullopt;
  for (const auto& [kind, opening, closing] : kTagSpellings) {
    if (text.starts_with(closing)) return RichTag{kind, true, {}, static_cast<int>(closing.size())};
    if (!text.starts_with(opening)) continue;
    const size_t end = text.find(u'>');
    if (end == text.npos) break;
    // For "<size=40>" this leaves "40". The opening of "<b>" includes its '>', so the min keeps
    // substr in range and the value is empty.
    const auto value = text.substr(0, end).substr(std::min(opening.size(), end));
    return RichTag{kind, false, WithoutQuotes(value), static_cast<int>(end) + 1};
  }
  return std::nullopt;
}

}  // namespace engine

#include "ui_common/text/message_lines.h"

namespace TAVRO::Common {
namespace {

using ::UI::EmojiMarkup;

constexpr std::u16string_view prohibitionStartCharas =
    u",)]｝、〕〉》」』】〙〗〟’”｠»ゝゞーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ"
    u"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇷ\u309Aㇺㇻㇼㇽㇾㇿ々〻‐゠–〜～?!‼⁇⁈⁉・:;/。.！？，；）";
constexpr std::u16string_view prohibitionEndCharas = u"([｛〔〈《「『【〘〖〝‘“｟«（";
constexpr std::u16string_view numbers = u"0123456789,./";
constexpr char16_t kIdeographicSpace = u'\u3000';

bool IsAmong(char16_t unit, std::u16string_view set) { return set.find(unit) != set.npos; }

bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void FixStartIndex(std::vector<engine::TextLine>& lines, size_t currentIndex, size_t addIndex) {
  for (engine::TextLine& line : lines) {
    if (line.start > static_cast<int>(currentIndex)) line.start += static_cast<int>(addIndex);
  }
}

// Where the last character before `end` starts, skipping the tags that follow it: all of them,
// and both units of a character of two, since stopping inside a run of tags or a character would
// split a tag or the character over two lines.
size_t TailStart(std::u16string_view text, size_t end) {
  while (end > 0 && text[end - 1] == u'>' && text.rfind(u'<', end - 1) != text.npos) {
    end = text.rfind(u'<', end - 1);
  }
  if (end > 1 && IsLowSurrogate(text[end - 1])) --end;
  return end > 0 ? end - 1 : 0;
}

// Each rule takes a place at which `text` would be broken and returns one that is no later.

size_t ApplyLineEndRule(std::u16string_view text, size_t end) {
  while (end > 1 && IsAmong(text[end - 1], prohibitionEndCharas)) --end;
  return end;
}

size_t ApplyNumberRule(std::u16string_view text, size_t end) {
  if (end == text.size() || !IsAmong(text[end], numbers)) return end;
  const size_t beforeNumber = text.find_last_not_of(numbers, end);
  return beforeNumber == text.npos ? end : beforeNumber + 1;
}

size_t ApplyLineStartRule(std::u16string_view text, size_t end) {
  size_t moved = end;
  while (moved > 0 && moved < text.size() && IsAmong(text[moved], prohibitionStartCharas) &&
         text[moved - 1] != u'\n' && !text.substr(moved).starts_with(u"...")) {
    moved = TailStart(text, moved);
  }
  // Gives way where the line before would be left empty: in a box too narrow for a character and
  // the one that may not begin a line, moving the tail down would empty line after line for ever.
  return moved > 0 ? moved : end;
}

size_t ApplyRules(std::u16string_view text, size_t end) {
  for (size_t before = 0; before != end;) {
    before = end;
    end = ApplyLineStartRule(text, ApplyNumberRule(text, ApplyLineEndRule(text, end)));
  }
  return end;
}

// Where the lines after `start` end when a line begins there. Tags opened earlier still count.
std::vector<size_t> FindLineEnds(std::u16string text, size_t start,
                                 const engine::TextSettings& settings) {
  const ParsedMessage parsed(text.insert(start, 1, u'\n'));
  std::vector<engine::TextLine> lines = engine::LayOutText(parsed.display, settings).lines;
  RevertFullText(parsed, lines);
  std::vector<size_t> ends;
  for (const engine::TextLine& line : lines) {
    if (line.start - 1 > static_cast<int>(start)) ends.push_back(line.start - 1);
  }
  ends.push_back(text.size() - 1);
  return ends;
}

}  // namespace

std::u16string RevertFullText(const ParsedMessage& message, std::vector<engine::TextLine>& lines) {
  std::u16string full;
  const auto insertTag = [&](std::u16string_view tag, size_t replaced) {
    FixStartIndex(lines, full.size(), tag.size() - replaced);
    full += tag;
  };
  auto image = message.images.begin();
  // The shake tags of a place before its picture: a picture goes on to the next place, so a shake
  // that starts or ends where a picture stands would lose its tag if it came after. Each shake's
  // opening before its closing, and shakes in their order: where one ends and the next begins, all
  // openings first would write "<shake></shake>" there, which reads back as the end of the first
  // and loses the second.
  for (int i = 0;; ++i) {
    for (const ::UI::ShakeData& shake : message.shakes) {
      if (shake.startTextIndex == i) insertTag(EmojiMarkup::kShakeOpening, 0);
      if (shake.endTextIndex == i) insertTag(EmojiMarkup::kShakeClosing, 0);
    }
    if (i == ssize(message.display)) return full;
    if (image != message.images.end() && image->textIndex == i) {
      insertTag((image++)->originalText, 1);
    } else {
      full += message.display[i];
    }
  }
}

std::vector<std::u16string> SetTextLine(std::u16string_view msg,
                                        const engine::TextSettings& settings) {
  // The round trip drops markup that EmojiText would ignore, so that indices stay true.
  std::vector<engine::TextLine> noLines;
  const std::u16string text = RevertFullText(ParsedMessage(msg), noLines);
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (start < text.size()) {
    for (const size_t end : FindLineEnds(text, start, settings)) {
      if (start == text.size()) break;
      const std::u16string_view rest = std::u16string_view(text).substr(start);
      start += lines.emplace_back(rest.substr(0, ApplyRules(rest, end - start))).size();
      while (start < text.size() && text[start] == kIdeographicSpace) ++start;
      if (start != end) break;  // The break has moved, so what follows wraps differently.
    }
  }
  return lines;
}

}  // namespace TAVRO::Common

/*
 * Fits rich text into a box, either as pages or as one text cut short with an ellipsis, and keeps
 * the markup whole in both. Paging takes its lines from SetTextLine, closes the open tags at the
 * page's end and calls itself on what is left with those tags reopened. The ellipsis works on the
 * display text without its markup, laying it out again after each cut. Paging changes the wrapping
 * of the Text it is given, so the ellipsis path saves and restores that around it.
 */
#include "ui_common/text/message_utility.h"

#include <ranges>

#include "engine/base/strings.h"
#include "ui_common/text/message_lines.h"

namespace TAVRO::Common {
namespace {

using engine::HorizontalWrapMode;
using engine::Ref;
using engine::Text;
using engine::ToUtf16;
using engine::ToUtf8;

struct PagedTag {
  std::string_view opening;
  std::string_view closing;
};

// Size and color carry a value, so their openings are only the beginning of a tag. GetActiveTags
// therefore compares openings as prefixes and closings as a whole.
constexpr PagedTag kPagedTags[] = {{"<i>", "</i>"},
                                   {"<b>", "</b>"},
                                   {"<size", "</size>"},
                                   {"<color", "</color>"},
                                   {"<shake>", "</shake>"}};

// Closes in reverse order of opening, so that the tags nest: bold and then italic open gives the
// italic closing first.
std::string ClosingTags(std::string_view text) {
  const std::vector<MessageUtility::Tag> open = MessageUtility::GetActiveTags(text);
  std::string closing;
  for (const auto& tag : std::views::reverse(open)) closing += tag.closeTag;
  return closing;
}

std::string OpeningTags(std::string_view text) {
  std::string opening;
  for (const auto& tag : MessageUtility::GetActiveTags(text)) opening += tag.tagText;
  return opening;
}

// The message with a line feed after each line, as the line-break rules break it.
std::string BreakByRules(const std::string& message, const Ref<Text>& text, engine::Vec2 size,
                         int linesPerPage) {
  // Paging leaves the Text set to overflow. The caller takes its settings from the Text right
  // after this, so the earlier wrapping has to be back by then.
  const HorizontalWrapMode wrapping = text->horizontalOverflow;
  const std::vector<std::string> pages =
      MessageUtility::GetNewPageMessage(message, text, size, linesPerPage);
  text->horizontalOverflow = wrapping;
  std::string joined = engine::Join(pages, "");
  if (joined.ends_with('\n')) joined.pop_back();
  return joined;
}

// Drops the last character that can be seen, and the tags after it. Whole, not one unit of it:
// a unit alone would cut a character of two units in half or leave a tag half written, and the
// player would read a broken character or the markup itself.
void DropLastCharacter(std::u16string& display, const engine::ShapedText& shaped) {
  while (!display.empty()) {
    display.pop_back();
    // `shaped` was made from the uncut display text. Since that is only ever cut at its end, the
    // new size is the index of the unit just dropped.
    const engine::ShapedCharacter& dropped = shaped[display.size()];
    const bool beganCharacter = dropped.kind != engine::ShapedCharacter::Kind::Tag &&
                                dropped.breakBefore != engine::BreakQuality::Never;
    if (beganCharacter) return;
  }
}

}  // namespace

// Expects closings in nesting order: each one takes off the latest opening without comparing their
// kinds.
std::vector<MessageUtility::Tag> MessageUtility::GetActiveTags(std::string_view text) {
  std::vector<Tag> open;
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    const size_t end = text.find('>', at);
    if (end == text.npos) break;
    const std::string_view tag = text.substr(at, end - at + 1);
    // Goes on after the picture's tag, so that a '<' inside it is not read as the start of
    // another.
    if (tag.starts_with("<img")) at = end;
    for (const auto& [opening, closing] : kPagedTags) {
      if (tag.starts_with(opening)) open.push_back({std::string(tag), std::string(closing)});
      if (tag == closing && !open.empty()) open.pop_back();
    }
  }
  return open;
}

std::vector<std::string> MessageUtility::GetNewPageMessage(const std::string& message,
                                                           const Ref<Text>& text,
                                                           engine::Vec2 textSize, int lineCount) {
  if (!text) return {message};
  text->horizontalOverflow = HorizontalWrapMode::Wrap;
  const std::vector<std::u16string> lines =
      SetTextLine(ToUtf16(message), text->GetSettings(textSize));
  // At least one line a page: a page of none would leave the whole text for the next, for ever.
  const size_t perPage = std::min<size_t>(std::max(lineCount, 1), lines.size());

  // An empty message has no lines and still gives one page, an empty one.
  std::vector<std::string> pages(1);
  for (size_t i = 0; i < perPage; ++i) {
    pages[0] += ToUtf8(lines[i]);
    if (!lines[i].ends_with(u'\n')) pages[0] += '\n';
  }
  // Has to be read before the closing tags are added, since after that no tag counts as open and
  // the next page would lose its style.
  const std::string opening = OpeningTags(pages[0]);
  pages[0] += ClosingTags(pages[0]);
  std::string rest;
  // Joined without line feeds of their own, so that the next call wraps the rest afresh. Five
  // lines at two a page give pages of two, two and one.
  for (size_t i = perPage; i < lines.size(); ++i) rest += ToUtf8(lines[i]);
  if (!rest.empty()) {
    std::ranges::move(GetNewPageMessage(opening + rest, text, textSize, lineCount),
                      std::back_inserter(pages));
  }
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  return pages;
}

std::vector<std::string> MessageUtility::GetNewPageMessage(const std::vector<std::string>& messages,
                                                           const Ref<Text>& text,
                                                           engine::Vec2 textSize, int lineCount) {
  std::vector<std::string> pages;
  // Each message begins a new page, even where the one before left lines free.
  for (const std::string& message : messages) {
    std::ranges::move(GetNewPageMessage(message, text, textSize, lineCount),
                      std::back_inserter(pages));
  }
  return pages;
}

std::string MessageUtility::GetEllipsis(std::string message, const Ref<Text>& text,
                                        engine::Vec2 textSize, int lineCount, bool bProhibition,
                                        const std::string& lastString) {
  if (bProhibition) message = BreakByRules(message, text, textSize, lineCount + 1);
  const engine::TextSettings settings = text->GetSettings(textSize);

  ParsedMessage kept(ToUtf16(message));
  const engine::ShapedText shaped = engine::ShapeText(kept.display, settings.style);
  // The first try has no "...", so a message that already fits comes back uncut.
  std::string candidate = message + lastString;
  for (bool first = true;; first = false) {
    ParsedMessage parsed(ToUtf16(candidate));
    std::vector<engine::TextLine> lines = engine::LayOutText(parsed.display, settings).lines;
    if (std::ssize(lines) <= lineCount || kept.display.empty())
      return ToUtf8(RevertFullText(parsed, lines));
    // From the start of the first line that does not fit.
    if (first) {
      // Keeps the first unit of the overflowing line, which the call below then drops. If that
      // line starts at 40, the text is cut to 41 units and then, for a character of one unit, to
      // 40. The limit is needed because the line may start within `lastString`, past the end of
      // the message.
      kept.display.resize(std::min<size_t>(lines[lineCount].start + 1, kept.display.size()));
    }
    DropLastCharacter(kept.display, shaped);
    std::vector<engine::TextLine> noLines;
    candidate = ToUtf8(RevertFullText(kept, noLines)) + "..." + lastString;
  }
}

}  // namespace TAVRO::Common

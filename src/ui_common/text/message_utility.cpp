#include "ui_common/text/message_utility.h"

#include <ranges>

#include "engine/base/strings.h"
#include "ui_common/text/message_lines.h"

namespace TAVRO::Common {
namespace {

/// Whether `candidate` takes at most `lineCount` lines, its last one counted unwrapped: a word cut
/// short with "..." stays on the line that it fits.
bool FitsLines(const std::string& candidate, const engine::TextSettings& settings, int lineCount) {
  const std::u16string display = ParsedMessage(ToUtf16(candidate)).display;
  const std::vector<engine::TextLine> lines = engine::LayOutText(display, settings).lines;
  if (std::ssize(lines) <= lineCount) return true;
  engine::TextSettings unwrapped = settings;
  unwrapped.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  const auto last =
      engine::LayOutText(std::u16string_view(display).substr(lines[lineCount - 1].start), unwrapped)
          .lines;
  return last.size() == 1 && last[0].width <= settings.boxSize.x;
}

using engine::HorizontalWrapMode;
using engine::Ref;
using engine::Text;
using engine::ToUtf16;
using engine::ToUtf8;

struct PagedTag {
  std::string_view opening;
  std::string_view closing;
};

constexpr PagedTag kPagedTags[] = {{"<i>", "</i>"},
                                   {"<b>", "</b>"},
                                   {"<size", "</size>"},
                                   {"<color", "</color>"},
                                   {"<shake>", "</shake>"}};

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
  const HorizontalWrapMode wrapping = text->horizontalOverflow;
  const std::vector<std::string> pages =
      MessageUtility::GetNewPageMessage(message, text, size, linesPerPage);
  text->horizontalOverflow = wrapping;
  std::string joined = engine::Join(pages, "");
  if (joined.ends_with('\n')) joined.pop_back();
  return joined;
}

// Drops the last character that can be seen, and the tags after it.
void DropLastCharacter(std::u16string& display, const engine::ShapedText& shaped) {
  while (!display.empty()) {
    display.pop_back();
    const engine::ShapedCharacter& dropped = shaped[display.size()];
    const bool beganCharacter = dropped.kind != engine::ShapedCharacter::Kind::Tag &&
                                dropped.breakBefore != engine::BreakQuality::Never;
    if (beganCharacter) return;
  }
}

}  // namespace

std::vector<MessageUtility::Tag> MessageUtility::GetActiveTags(std::string_view text) {
  std::vector<Tag> open;
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    const size_t end = text.find('>', at);
    if (end == text.npos) break;
    const std::string_view tag = text.substr(at, end - at + 1);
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
  text->horizontalOverflow = HorizontalWrapMode::Overflow;

  std::vector<std::string> pages(1);
  for (int i = 0; i < ssize(lines); ++i) {
    if (i > 0 && i % std::max(lineCount, 1) == 0) pages.push_back(OpeningTags(pages.back()));
    pages.back() += ToUtf8(lines[i]);
    if (!lines[i].ends_with(u'\n')) pages.back() += '\n';
  }
  for (std::string& page : pages) page += ClosingTags(page);
  return pages;
}

std::vector<std::string> MessageUtility::GetNewPageMessage(const std::vector<std::string>& messages,
                                                           const Ref<Text>& text,
                                                           engine::Vec2 textSize, int lineCount) {
  std::vector<std::string> pages;
  for (const std::string& message : messages) {
    std::ranges::move(GetNewPageMessage(message, text, textSize, lineCount),
                      std::back_inserter(pages));
  }
  return pages;
}

std::string MessageUtility::GetEllipsis(std::string message, const Ref<Text>& text,
                                        engine::Vec2 textSize, int lineCount, bool bProhibition,
                                        const std::string& lastString) {
  if (!text) return message + lastString;
  lineCount = std::max(lineCount, 1);
  if (bProhibition) message = BreakByRules(message, text, textSize, lineCount + 1);
  const engine::TextSettings settings = text->GetSettings(textSize);
  const auto linesOf = [&settings](const std::string& candidate) {
    return engine::LayOutText(ParsedMessage(ToUtf16(candidate)).display, settings).lines;
  };

  std::string candidate = message + lastString;
  std::vector<engine::TextLine> lines = linesOf(candidate);
  if (std::ssize(lines) <= lineCount) return candidate;

  ParsedMessage kept(ToUtf16(message));
  const engine::ShapedText shaped = engine::ShapeText(kept.display, settings.style);
  // From the end of the first line that does not fit, so that the last line is cut inside its
  // word and keeps the room that the wrap before that word left empty.
  kept.display = kept.display.substr(0, lines[lineCount].end + 1);
  do {
    DropLastCharacter(kept.display, shaped);
    const std::string shortened = ToUtf8(RevertFullText(kept, lines));
    // An open tag runs on over the "...", which takes the style of the run it cuts.
    candidate = shortened + "..." + lastString;
  } while (!kept.display.empty() && !FitsLines(candidate, settings, lineCount));
  return candidate;
}

}  // namespace TAVRO::Common

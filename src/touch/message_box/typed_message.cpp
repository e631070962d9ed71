/*
 * Builds the rich-text string for one typing step and counts a page's visible characters. Both
 * functions cut the page with the same splitter, so they agree on what counts as a character. The
 * pieces are views into the page and are used only within one call; the returned text is a copy.
 */
#include "touch/message_box/typed_message.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TAVRO::SceneTouch::UI {
namespace {

// A whole tag, or one visible character.
struct Piece {
  std::string_view text;
  bool isTag;

  int visibleLength() const { return isTag ? 0 : 1; }
};

bool IsUtf8Continuation(char byte) { return (byte & 0xC0) == 0x80; }

std::vector<Piece> SplitIntoPieces(std::string_view page) {
  std::vector<Piece> pieces;
  while (!page.empty()) {
    // A '<' with no '>' after it counts as an ordinary character. UTF-8 continuation bytes stay
    // with their first byte, so no step shows half a character.
    const size_t tagEnd = page.starts_with('<') ? page.find('>') : page.npos;
    const bool isTag = tagEnd != page.npos;
    size_t length = isTag ? tagEnd + 1 : 1;
    while (length < page.size() && IsUtf8Continuation(page[length])) ++length;
    pieces.push_back({page.substr(0, length), isTag});
    page.remove_prefix(length);
  }
  return pieces;
}

// The name ends at '=' or '>', so an opening tag with a value still matches its closing tag.
std::string_view GetTagName(std::string_view tag) {
  tag.remove_prefix(tag.starts_with("</") ? 2 : 1);
  return tag.substr(0, tag.find_first_of("=>"));
}

void TrackTag(std::string_view tag, std::vector<std::string_view>& openNames) {
  const std::string_view name = GetTagName(tag);
  if (!tag.starts_with("</")) {
    openNames.push_back(name);
  } else if (const auto open = std::ranges::find(openNames, name); open != openNames.end()) {
    openNames.erase(open);
  }
}

}  // namespace

std::string CreateDrawMessage(std::string_view page, int count) {
  std::string shown;
  std::string hidden;
  std::vector<std::string_view> openNames;
  int met = 0;
  for (const Piece& piece : SplitIntoPieces(page)) {
    // `met` counts the characters already passed. For "abc" and a count of 1, a and b are shown
    // and c is hidden; a count of -1 shows nothing.
    if (met <= count) {
      shown += piece.text;
      if (piece.isTag) TrackTag(piece.text, openNames);
    } else if (!piece.isTag || piece.text.find("img") != piece.text.npos) {
      hidden += piece.text;
    }
    met += piece.visibleLength();
  }
  // A tag still open is closed right after the shown part when the page closes it. Its closing then
  // leaves the hidden rest, which keeps every tag that names an image, so it is not written twice.
  std::vector<std::string> closings;
  for (const std::string_view name : openNames) {
    std::string closing = "</" + std::string(name) + ">";
    if (page.find(closing) == page.npos) continue;
    if (const size_t at = hidden.find(closing); at != hidden.npos) hidden.erase(at, closing.size());
    closings.push_back(std::move(closing));
  }
  // The last tag opened is closed first, so nested tags stay nested.
  for (auto closing = closings.rbegin(); closing != closings.rend(); ++closing) shown += *closing;
  return hidden.empty() ? shown : shown + "<color=#00000000>" + hidden + "</color>";
}

int CalcMessageLength(std::string_view page) {
  int length = 0;
  for (const Piece& piece : SplitIntoPieces(page)) length += piece.visibleLength();
  return length;
}

}  // namespace TAVRO::SceneTouch::UI

/*
 * Turns the source of a web page into a title and a flat list of text blocks. Parse chooses
 * between an HTML scan and a split of plain text at blank lines. The scan goes from tag to tag
 * without building a tree and hands what it finds to PageBuilder, which collects text in one
 * pending string and makes a block of it when a tag ends it. Link addresses go through ResolveLink
 * first, and a link it refuses is kept as ordinary text.
 */
#include "ui_common/web/web_page.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace TAVRO::Modal {
namespace {

// A page with more than this is cut: each block becomes a text on screen.
constexpr size_t kMaxBlocks = 400;

constexpr std::array<std::string_view, 2> kWebSchemes = {"http://", "https://"};

// Changes bytes in place and keeps the length, so a position found in the result also holds in the
// original; Attribute and FindClosingTag rely on that. The lambda takes unsigned char because
// tolower is undefined for negative values.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Eight characters are enough to hold the longer scheme. The address has to go on after the
// scheme, so a bare scheme is refused, as is an address with a control character anywhere in it.
bool IsWebAddress(std::string_view url) {
  const bool isControlFree =
      std::ranges::none_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; });
  const std::string lower = Lower(url.substr(0, 8));
  return isControlFree && std::ranges::any_of(kWebSchemes, [&](std::string_view scheme) {
           return url.size() > scheme.size() && lower.starts_with(scheme);
         });
}

void AppendUtf8(std::string& out, uint32_t code) {
  // Zero, surrogates and values past the end of Unicode have no valid form here and become the
  // replacement character.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // The lead byte takes the high bits and each following byte six more: 0xE9 becomes 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

/// Decodes the entity that starts at `text[0]` ('&') into `out`; returns how much it used, or 0
/// when it is no entity, in which case the '&' stands for itself.
size_t DecodeEntity(std::string_view text, std::string& out) {
  const size_t end = text.find(';');
  // Leaves room for a name of nine characters. Without the limit, a plain '&' would be paired with
  // a semicolon far along in the text.
  if (end == text.npos || end > 10) return 0;
  const std::string_view name = text.substr(1, end - 1);
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
  for (const auto& [entity, meaning] : kNamed) {
    if (name == entity) {
      out += meaning;
      return end + 1;
    }
  }
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool isHex = name[1] == 'x' || name[1] == 'X';
  // For "&#x41;" the digits are "41" in base 16, which gives 'A'; for "&#65;" they are "65" in
  // base 10, which gives the same.
  const std::string_view digits = name.substr(isHex ? 2 : 1);
  uint32_t code = 0;
  const auto [rest, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);
  // The second test refuses digits followed by something else, as in "&#12a;", where the reading
  // stops at the 'a'. Overflow and missing digits come back as an error.
  if (error != std::errc() || rest != digits.data() + digits.size()) return 0;
  AppendUtf8(out, code);
  return end + 1;
}

}  // namespace

std::string WebPage::Attribute(std::string_view tag, std::string_view name) {
  // Only the search uses the lowered copy, so `name` must be given in lower case. The value is cut
  // from `tag` and keeps its case.
  const std::string lower = Lower(tag);
  for (size_t at = lower.find(name); at != lower.npos; at = lower.find(name, at + 1)) {
    // The name must follow white space, so that "href" is not found inside "data-href".
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(lower[at - 1]));
    size_t cursor = at + name.size();
    while (cursor < tag.size() && tag[cursor] == ' ') ++cursor;
    if (!startsWord || cursor >= tag.size() || tag[cursor] != '=') continue;
    ++cursor;
    while (cursor < tag.size() && tag[cursor] == ' ') ++cursor;
    if (cursor >= tag.size()) return "";
    const char quote = tag[cursor];
    const bool isQuoted = quote == '"' || quote == '\'';
    const size_t start = cursor + (isQuoted ? 1 : 0);
    // An unquoted value ends at white space. A quote that is never closed takes in the rest of the
    // tag.
    const size_t stop = isQuoted ? tag.find(quote, start) : tag.find_first_of(" \t\n>", start);
    const std::string_view raw = tag.substr(start, stop == tag.npos ? tag.npos : stop - start);
    std::string value;
    for (size_t i = 0; i < raw.size(); ++i) {
      const size_t used = raw[i] == '&' ? DecodeEntity(raw.substr(i), value) : 0;
      if (used == 0) value += raw[i];
      // The loop adds one more itself: "&amp;" uses five characters, so `i` moves four here.
      i += used ? used - 1 : 0;
    }
    return value;
  }
  return "";
}

namespace {

/// Builds the blocks as the tags and the text arrive.
class PageBuilder {
 public:
  // Keeps a reference to the page and a view of the address, so both must outlive the builder.
  PageBuilder(WebPage& page, std::string_view base) : page_(page), base_(base) {}

  void Text(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      // A decoded character goes straight to the pending text. It skips the white-space test
      // below, so a no-break space is kept, and a decoded '<' cannot start a tag, as the tags are
      // already split off.
      const size_t used = text[i] == '&' ? DecodeEntity(text.substr(i), pending_) : 0;
      if (used > 0) {
        i += used - 1;
        continue;
      }
      const bool isSpace = std::isspace(static_cast<unsigned char>(text[i]));
      // Looks at the pending text rather than at this piece, so a run of white space shrinks to
      // one space even when a tag stands in the middle of it. A block never starts with one.
      if (isSpace && (pending_.empty() || pending_.back() == ' ')) continue;
      pending_ += isSpace ? ' ' : text[i];
    }
  }

  void LineBreak() {
    while (!pending_.empty() && pending_.back() == ' ') pending_.pop_back();
    // A break before any text adds nothing, while two in a row after text leave an empty line.
    if (!pending_.empty()) pending_ += '\n';
  }

  /// Ends the block being written, which becomes `kind`.
  void End(WebPage::Kind kind = WebPage::Kind::Paragraph) {
    while (!pending_.empty() && (pending_.back() == ' ' || pending_.back() == '\n'))
      pending_.pop_back();
    // Empty text makes no block, so nested block tags with nothing between them leave no gaps.
    // Past the limit text is dropped, but the scan goes on and can still find the title.
    if (!pending_.empty() && page_.blocks.size() < kMaxBlocks) {
      page_.blocks.push_back({kind, std::move(pending_), kind == WebPage::Kind::Link ? href_ : ""});
    }
    // Needed in every case: a moved-from string has no specified content, and text that was not
    // stored would run into the next block.
    pending_.clear();
  }

  void StartBlock(WebPage::Kind kind) {
    // The text so far belongs to the old kind, so it must be ended before the kind changes. This
    // also covers a list item that is never closed: the next item ends it.
    End(kind_);
    kind_ = kind;
  }
  void EndBlock() {
    End(kind_);
    kind_ = WebPage::Kind::Paragraph;
  }

  // A link that leads nowhere safe stays a part of the text around it.
  void StartLink(std::string_view tag) {
    href_ = WebPage::ResolveLink(base_, WebPage::Attribute(tag, "href"));
    // A followed link splits the text around it into blocks: "See", the link and "now" become
    // three. Since `kind_` stays as it was, the parts around a link in a list item are still list
    // items.
    if (!href_.empty()) End(kind_);
  }
  void EndLink() {
    // With no address the text stays pending and joins what follows. Clearing the address
    // afterwards makes a stray closing tag do nothing.
    if (!href_.empty()) End(WebPage::Kind::Link);
    href_.clear();
  }

  // Hands the pending text over without making a block, which keeps the title out of the page's
  // text.
  std::string TakeText() {
    std::string text = std::move(pending_);
    pending_.clear();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

 private:
  WebPage& page_;
  std::string_view base_;
  std::string pending_;
  std::string href_;
  WebPage::Kind kind_ = WebPage::Kind::Paragraph;
};

bool IsHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

bool IsBlock(std::string_view name) {
  static constexpr std::string_view kBlocks[] = {
      "p",  "div",   "section", "article",    "header", "footer", "ul",
      "ol", "table", "tr",      "blockquote", "main",   "nav",    "body"};
  return std::ranges::find(kBlocks, name) != std::end(kBlocks);
}

/// Where the closing tag of an element whose content is not markup begins; the end without one.
size_t FindClosingTag(std::string_view source, size_t from, std::string_view name) {
  const size_t end = Lower(source.substr(from)).find("</" + std::string(name));
  return end == std::string::npos ? source.size() : from + end;
}

/// Just past the '>' of the tag that begins at `from`.
size_t PastTag(std::string_view source, size_t from) {
  // Without a '>' the search gives the largest value, and the minimum turns that into the end of
  // the source. The source must not be empty, or the subtraction would wrap around.
  return std::min(source.find('>', from), source.size() - 1) + 1;
}

void ParseHtml(WebPage& page, std::string_view source, std::string_view base) {
  PageBuilder builder(page, base);
  size_t cursor = 0;
  while (cursor < source.size()) {
    const size_t open = source.find('<', cursor);
    builder.Text(source.substr(cursor, open == source.npos ? source.npos : open - cursor));
    if (open == source.npos) break;
    // Has to come before the search for '>', because a comment may contain one. A comment that is
    // never closed takes in the rest of the page.
    if (source.substr(open).starts_with("<!--")) {
      const size_t end = source.find("-->", open + 4);
      cursor = end == source.npos ? source.size() : end + 3;
      continue;
    }
    const size_t close = source.find('>', open);
    if (close == source.npos) break;
    const std::string_view inside = source.substr(open + 1, close - open - 1);
    cursor = close + 1;
    const bool isClosing = inside.starts_with('/');
    const std::string_view body = isClosing ? inside.substr(1) : inside;
    // Stopping at a slash as well makes "br/" read as "br".
    const std::string name = Lower(body.substr(0, body.find_first_of(" \t\n/")));

    if ((name == "script" || name == "style" || name == "title") && !isClosing) {
      // A '<' inside a script or style is not a tag, so the scan jumps to the closing tag. Without
      // one, the rest of the page is skipped.
      const size_t end = FindClosingTag(source, cursor, name);
      if (name == "title") {
        // Text still pending is ended first, or it would be taken as part of the title.
        builder.End();
        builder.Text(source.substr(cursor, end - cursor));
        page.title = builder.TakeText();
      }
      cursor = end < source.size() ? PastTag(source, end) : end;
    } else if (name == "a") {
      isClosing ? builder.EndLink() : builder.StartLink(body);
    } else if (name == "br") {
      builder.LineBreak();
    } else if (name == "li") {
      isClosing ? builder.EndBlock() : builder.StartBlock(WebPage::Kind::ListItem);
    } else if (IsHeading(name)) {
      isClosing ? builder.EndBlock() : builder.StartBlock(WebPage::Kind::Heading);
    } else if (IsBlock(name)) {
      // Opening and closing tags do the same here, so a paragraph that is never closed ends where
      // the next block begins. Tags of other names are dropped and the text runs on across them.
      builder.EndBlock();
    }
  }
  // Stores the text after the last tag, which nothing else would end.
  builder.EndBlock();
}

void ParseText(WebPage& page, std::string_view source) {
  std::string paragraph;
  const auto flush = [&] {
    while (!paragraph.empty() && paragraph.back() == '\n') paragraph.pop_back();
    if (!paragraph.empty() && page.blocks.size() < kMaxBlocks)
      page.blocks.push_back({WebPage::Kind::Paragraph, std::move(paragraph), ""});
    paragraph.clear();
  };
  size_t start = 0;
  // `start` may equal the size, which is a last empty line after a final line feed. With `end` at
  // the size, the step below takes `start` past it and ends the loop.
  while (start <= source.size()) {
    const size_t end = std::min(source.find('\n', start), source.size());
    std::string_view line = source.substr(start, end - start);
    // Without this, an empty line that ends in a carriage return and a line feed would not count
    // as blank and would not part two paragraphs.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == line.npos) {
      flush();
    } else {
      paragraph += line;
      paragraph += '\n';
    }
    start = end + 1;
  }
  flush();
}

bool LooksLikeHtml(std::string_view source) {
  for (size_t at = source.find('<'); at != source.npos; at = source.find('<', at + 1)) {
    const unsigned char next = at + 1 < source.size() ? source[at + 1] : ' ';
    // A '<' counts only when a letter, '/' or '!' comes right after it, so "3 < 5" alone leaves
    // the source plain text.
    if (std::isalpha(next) || next == '/' || next == '!') return true;
  }
  return false;
}

}  // namespace

WebPage WebPage::Parse(std::string_view source, std::string_view base) {
  WebPage page;
  LooksLikeHtml(source) ? ParseHtml(page, source, base) : ParseText(page, source);
  return page;
}

std::string WebPage::ResolveLink(std::string_view base, std::string_view href) {
  while (!href.empty() && std::isspace(static_cast<unsigned char>(href.front())))
    href.remove_prefix(1);
  while (!href.empty() && std::isspace(static_cast<unsigned char>(href.back())))
    href.remove_suffix(1);
  const std::string scheme = Lower(href.substr(0, 8));
  // Tests for the colon alone, so that an address with this scheme but without its slashes is
  // refused here rather than taken as a relative path.
  if (scheme.starts_with("http:") || scheme.starts_with("https:")) {
    return IsWebAddress(href) ? std::string(href) : "";
  }
  // A link to a place in the same page gives nothing. The base is checked only from here on, since
  // an absolute link does not need it.
  if (href.empty() || href.starts_with('#') || !IsWebAddress(base)) return "";
  // Another scheme (mailto:, javascript:, file:) before any path separator is not followed.
  const size_t colon = href.find(':');
  // In "a?b=1:2" the colon comes after the '?', so the link is kept.
  if (colon != href.npos && colon < href.find_first_of("/?#")) return "";

  // The check of `base` above guarantees that "://" is found. `pathStart` is where the host ends,
  // or the end of the base when nothing follows it.
  const size_t schemeEnd = base.find("://") + 3;
  const size_t pathStart = std::min(base.find_first_of("/?#", schemeEnd), base.size());
  std::string resolved;
  if (href.starts_with("//")) {
    // Two less than `schemeEnd` keeps the scheme and its colon, and the link brings its own
    // slashes.
    resolved = std::string(base.substr(0, schemeEnd - 2)) + std::string(href);
  } else if (href.starts_with('/')) {
    resolved = std::string(base.substr(0, pathStart)) + std::string(href);
  } else {
    // The query goes first, since a slash in it would otherwise be taken for the end of the
    // folder.
    const std::string_view path = base.substr(0, std::min(base.find_first_of("?#"), base.size()));
    const size_t lastSlash = path.rfind('/');
    // A last slash before `pathStart` is one of the scheme's, so the base has no path and needs a
    // slash added. Otherwise the file name is replaced: "c.html" on a page at "/a/b.html" gives
    // "/a/c.html".
    const std::string folder = lastSlash < pathStart ? std::string(path) + "/"
                                                     : std::string(path.substr(0, lastSlash + 1));
    resolved = folder + std::string(href);
  }
  // Checked again because a relative link may itself hold control characters.
  return IsWebAddress(resolved) ? resolved : "";
}

}  // namespace TAVRO::Modal

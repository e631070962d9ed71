/*
 * Turns the source of an XHTML page into a flat list of blocks, and form answers into one encoded
 * message. Parse loads the source with pugixml and hands the `html` element to PageReader, which
 * walks the tree depth first, so blocks come out in document order. Read filters children by
 * language, Element decides by tag name what each one becomes, and Add applies the limit on
 * blocks. Content past a limit is dropped without failing the page; only malformed markup or a
 * missing `html` root makes Parse return empty.
 */
#include "title/open_test/web/local_web_page.h"

#include <fmt/format.h>

#include <cctype>
#include <pugixml.hpp>

namespace TAVRO::Modal {
namespace {

// Bounds that keep a hostile file from costing more than a page is worth.
constexpr size_t kMaxBlocks = 200;
constexpr size_t kMaxChoices = 20;
constexpr size_t kMaxTextBytes = 4096;
// Bounds the walk over elements and the walk over text separately, since TextOf starts again at 0.
constexpr int kMaxDepth = 32;

using Kind = LocalWebPage::Kind;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The text below a node, its runs of blanks made one space, trimmed and bounded.
void AppendText(const pugi::xml_node& node, std::string& out, int depth) {
  if (depth > kMaxDepth) return;
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      for (const char c : std::string_view(child.value())) {
        if (out.size() >= kMaxTextBytes) return;
        // Nested elements append to the same `out`, so blanks on both sides of a tag still make
        // one space.
        if (!IsSpace(c)) {
          out += c;
        } else if (!out.empty() && out.back() != ' ') {
          out += ' ';
        }
      }
    } else if (child.type() == pugi::node_element && std::string_view(child.name()) != "script" &&
               std::string_view(child.name()) != "style") {
      AppendText(child, out, depth + 1);
    }
  }
}

std::string TextOf(const pugi::xml_node& node) {
  std::string text;
  AppendText(node, text, 0);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string Bounded(std::string_view text) { return std::string(text.substr(0, kMaxTextBytes)); }

class PageReader {
 public:
  // Keeps a reference and a view, so the page and the language string must outlive the reader.
  PageReader(LocalWebPage& page, std::string_view language) : page_(page), language_(language) {}

  void Read(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) return;
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element && Speaks(child)) Element(child, depth);
    }
  }

 private:
  // "en" reads "en" and "en-GB"; an element without `lang` speaks every language.
  bool Speaks(const pugi::xml_node& element) const {
    // An absent attribute reads as empty in pugixml. For "en", the value "eng" is refused because
    // its third character is not '-'; the size test keeps that index inside the string.
    const std::string_view lang = element.attribute("lang").value();
    return lang.empty() || lang == language_ ||
           (lang.starts_with(language_) && lang.size() > language_.size() &&
            lang[language_.size()] == '-');
  }

  // Only the last branch goes deeper: an input inside a paragraph makes no field, while a label
  // without a direct input child is searched for other elements.
  void Element(const pugi::xml_node& element, int depth) {
    const std::string_view name = element.name();
    if (name == "title") {
      page_.title = TextOf(element);
    } else if (name == "h1" || name == "h2" || name == "h3") {
      Add({Kind::Heading, TextOf(element)});
    } else if (name == "p" || name == "legend") {
      Add({Kind::Paragraph, TextOf(element)});
    } else if (name == "label" && element.child("input")) {
      Input(element.child("input"), TextOf(element));
    } else if (name == "input") {
      Input(element, "");
    } else if (name == "textarea") {
      AddField(element);
    } else if (name == "button") {
      page_.sentText = Bounded(element.attribute("data-sent").value());
      Add({Kind::SendButton, TextOf(element)});
    } else if (name != "script" && name != "style") {
      Read(element, depth + 1);
    }
  }

  // Radio choices of one name that follow each other make one block.
  void Input(const pugi::xml_node& input, std::string label) {
    const std::string_view type = input.attribute("type").value();
    const std::string field = Bounded(input.attribute("name").value());
    if (type == "text") {
      AddField(input);
      return;
    }
    // Checkboxes, inputs without a type and radios without a name make no block.
    if (type != "radio" || field.empty()) return;
    LocalWebPage::Choice choice{Bounded(input.attribute("value").value()), std::move(label)};
    auto& blocks = page_.blocks;
    // Two radios named "q1" in a row share a block; a non-empty paragraph between them would start
    // a second one. Choices past kMaxChoices are dropped, not moved to a new block.
    if (!blocks.empty() && blocks.back().kind == Kind::Choices && blocks.back().name == field) {
      if (blocks.back().choices.size() < kMaxChoices) blocks.back().choices.push_back(choice);
      return;
    }
    Add({Kind::Choices, "", field, {std::move(choice)}});
  }

  void AddField(const pugi::xml_node& field) {
    const std::string name = Bounded(field.attribute("name").value());
    if (!name.empty())
      Add({Kind::TextField, Bounded(field.attribute("placeholder").value()), name});
  }

  void Add(LocalWebPage::Block block) {
    // A text field or send button works without text, so those two kinds are kept even when it is
    // empty.
    const bool hasContent = !block.text.empty() || !block.choices.empty() ||
                            block.kind == Kind::TextField || block.kind == Kind::SendButton;
    if (hasContent && page_.blocks.size() < kMaxBlocks) page_.blocks.push_back(std::move(block));
  }

  LocalWebPage& page_;
  std::string_view language_;
};

// Works byte by byte: "a b&c" becomes "a+b%26c". A literal '+' becomes "%2B", so it cannot be
// mistaken for a space.
void AppendEncoded(std::string& out, std::string_view text) {
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
}

}  // namespace

std::optional<LocalWebPage> LocalWebPage::Parse(std::string_view source,
                                                std::string_view language) {
  pugi::xml_document document;
  // No entity of the file's own is expanded: pugixml knows only the five of XML.
  const auto parsed =
      document.load_buffer(source.data(), source.size(), pugi::parse_default & ~pugi::parse_pi);
  if (!parsed) return std::nullopt;
  const pugi::xml_node html = document.child("html");
  if (!html) return std::nullopt;
  LocalWebPage page;
  // Starts with the children of `html`, so a `lang` on the root itself is not looked at.
  PageReader(page, language).Read(html, 0);
  return page;
}

std::string LocalWebPage::EncodeAnswers(
    const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string message;
  for (const auto& [name, value] : fields) {
    // The '=' is written for each pair, so the message is empty only before the first one.
    if (!message.empty()) message += '&';
    AppendEncoded(message, name);
    message += '=';
    AppendEncoded(message, value);
  }
  return message;
}

}  // namespace TAVRO::Modal

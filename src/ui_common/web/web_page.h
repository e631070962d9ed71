#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TAVRO::Modal {

/// What the in-game web view can show of a page: its title, and its text as a column of headings,
/// paragraphs, list items and links. Scripts, styles, pictures and forms are left out.
struct WebPage {
  enum class Kind { Heading, Paragraph, ListItem, Link };
  struct Block {
    Kind kind = Kind::Paragraph;
    std::string text;
    std::string href;  ///< Links only: an absolute http or https address, else empty.
    bool operator==(const Block&) const = default;
  };

  std::string title;
  std::vector<Block> blocks;

  /// Reads HTML, or plain text when it holds no tag (one paragraph per blank-line block). `base`
  /// is the page's own address, which relative links are resolved against.
  static WebPage Parse(std::string_view source, std::string_view base);
  /// The decoded value of one attribute of a tag's inside ("a href='x'"); empty without it.
  static std::string Attribute(std::string_view tag, std::string_view name);
  /// `href` made absolute against `base`; empty unless the result is http or https.
  static std::string ResolveLink(std::string_view base, std::string_view href);
};

}  // namespace TAVRO::Modal

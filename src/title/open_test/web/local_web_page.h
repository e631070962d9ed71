#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TAVRO::Modal {

/// What the game's own pages may hold, read from well-formed XHTML: a title, headings (h1 to h3),
/// paragraphs, and in a form, radio choices, text fields and one send button. Other elements are
/// read for the elements inside them; scripts, styles and every attribute but those named here are
/// ignored. An element whose `lang` is another language than the reader's is left out, so one
/// page speaks every language.
struct LocalWebPage {
  enum class Kind { Heading, Paragraph, Choices, TextField, SendButton };
  struct Choice {
    std::string value;
    std::string label;
    bool operator==(const Choice&) const = default;
  };
  struct Block {
    Kind kind = Kind::Paragraph;
    /// A heading's or paragraph's text, a text field's placeholder, the send button's label.
    std::string text;
    /// The form field's name: radio choices and text fields.
    std::string name;
    std::vector<Choice> choices;
    bool operator==(const Block&) const = default;
  };

  std::string title;
  /// What the send button says once the answers are sent (its `data-sent`).
  std::string sentText;
  std::vector<Block> blocks;

  /// Empty when the source is no well-formed page. `language` is a code such as "en" or "ja".
  static std::optional<LocalWebPage> Parse(std::string_view source, std::string_view language);
  /// The answers as one message: "name=value&name=value", form-encoded, in the page's order.
  static std::string EncodeAnswers(const std::vector<std::pair<std::string, std::string>>& fields);
};

}  // namespace TAVRO::Modal

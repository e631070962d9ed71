#pragma once

#include <optional>
#include <string_view>

namespace engine {

// One of <b>, <i>, <size=40>, <color=#f0628f>, or the closing tag of one.
struct RichTag {
  enum class Kind { Bold, Italic, Size, Color };

  Kind kind;
  bool closes;
  std::u16string_view value;
  int length;
};

// The tag that `text` begins with, if any. Anything else in angle brackets is plain text.
std::optional<RichTag> ReadRichTag(std::u16string_view text);

}  // namespace engine

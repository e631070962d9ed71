#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/text/emoji_markup.h"
#include "engine/text/text_layout.h"

namespace TAVRO::Common {

// A message as EmojiText displays it, with the markup that was taken out.
struct ParsedMessage {
  explicit ParsedMessage(std::u16string_view message)
      : display(::UI::EmojiMarkup::ParseText(message, images, shakes)) {}

  std::vector<::UI::ImageData> images;
  std::vector<::UI::ShakeData> shakes;
  std::u16string display;
};

// Puts the markup back into the display text, which may have been cut short, and moves the lines'
// start indices to match.
std::u16string RevertFullText(const ParsedMessage& message, std::vector<engine::TextLine>& lines);

// Breaks a message into lines, keeping the Japanese rules on what may start and end one, and
// keeping numbers whole. A rule gives way where following it would leave a line empty.
std::vector<std::u16string> SetTextLine(std::u16string_view msg,
                                        const engine::TextSettings& settings);

}  // namespace TAVRO::Common

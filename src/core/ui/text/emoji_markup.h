#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/weak.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace UI {

// Indices count UTF-16 units of the displayed text.
struct ImageData {
  std::string generalImageId;
  bool isValid = false;
  int textIndex = 0;
  engine::Weak<engine::Texture> texture;  // For a caller's own use: the text never reads it.
  engine::Weak<engine::Image> image;
  std::u16string originalText;
};

struct ShakeData {
  int startTextIndex = 0;
  int endTextIndex = 0;  // The first index after the range.
};

// The markup that EmojiText adds to the engine's: <img id=heart> and <shake>...</shake>.
class EmojiMarkup {
 public:
  // Stands in the displayed text where a picture goes.
  static constexpr char16_t Space = u'\u2001';
  static constexpr std::u16string_view kImageOpening = u"<img";
  static constexpr std::u16string_view kShakeOpening = u"<shake>";
  static constexpr std::u16string_view kShakeClosing = u"</shake>";

  // Returns the displayed text and refills both lists. A shake that is never closed is dropped,
  // and so is a shake tag that changes nothing.
  static std::u16string ParseText(std::u16string_view text, std::vector<ImageData>& images,
                                  std::vector<ShakeData>& shakes);

  // When a tag starts at `index`, moves `index` to its last character.
  static bool ParseTag(std::u16string_view text, int& index, ImageData& image, bool& bShake);
};

}  // namespace UI

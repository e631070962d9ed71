/*
 * Splits marked-up text into the text to display and the places of its pictures and shaking
 * ranges. ParseText offers each position to ParseTag, which either consumes a whole tag or leaves
 * the character to be copied; bShake carries the state from one tag to the next.
 */
#include "core/ui/text/emoji_markup.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/text/regex.h"

namespace UI {
namespace {

struct ImageTagPattern {
  // The greedy start makes the last id= in a tag count, and the id ends at the first whitespace.
  engine::Regex regImg{R"(.*id=(?<image_id>\S+))"};
};

ImageData ReadImageTag(std::u16string_view inner) {
  ImageData image{.isValid = true, .originalText = u"<" + std::u16string(inner) + u">"};
  if (const auto match = engine::Global<ImageTagPattern>().regImg.Match(engine::ToUtf8(inner))) {
    image.generalImageId = match->Group("image_id");
  }
  return image;
}

}  // namespace

bool EmojiMarkup::ParseTag(std::u16string_view text, int& index, ImageData& image, bool& bShake) {
  const std::u16string_view rest = text.substr(index);
  if (rest.starts_with(kImageOpening)) {
    // An image tag with no closing bracket takes the rest of the text, and index then lands past
    // its end, which stops the loop in ParseText.
    const size_t end = std::min(rest.find(u'>'), rest.size());
    image = ReadImageTag(rest.substr(1, end - 1));
    index += static_cast<int>(end);
    return true;
  }
  for (const std::u16string_view tag : {kShakeOpening, kShakeClosing}) {
    if (!rest.starts_with(tag)) continue;
    bShake = tag == kShakeOpening;
    index += static_cast<int>(tag.size()) - 1;
    return true;
  }
  return false;
}

std::u16string EmojiMarkup::ParseText(std::u16string_view text, std::vector<ImageData>& images,
                                      std::vector<ShakeData>& shakes) {
  images.clear();
  shakes.clear();
  std::u16string displayed;
  bool bShake = false;
  int shakeStart = 0;
  for (int i = 0; i < ssize(text); ++i) {
    // Taken from the output, where tags have no length: a<shake>bc</shake> displays abc with a
    // shake from 1 to 3.
    const int position = static_cast<int>(displayed.size());
    const bool wasShaking = bShake;
    ImageData image;
    if (!ParseTag(text, i, image, bShake)) {
      displayed += text[i];
    } else if (image.isValid) {
      image.textIndex = position;
      images.push_back(std::move(image));
      displayed += Space;
    } else if (bShake && !wasShaking) {
      shakeStart = position;
    } else if (!bShake && wasShaking) {
      shakes.push_back({shakeStart, position});
    }
  }
  return displayed;
}

}  // namespace UI

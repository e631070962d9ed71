#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace UI {

// A text that lays pictures from the emoji atlas over some of its characters.
class PictureText : public Text {
 public:
  // Hides the pictures until they are next laid out.
  void ClearImage() { HidePicturesFrom(0); }

 protected:
  // The box of the character at a displayed index, in local space; nothing when it is cut off.
  std::optional<Rect> CharacterBox(int index);
  // Shows the picture of that number over a character, without a sprite when there is none. Picture
  // objects are made once and reused.
  Ref<Image> ShowPicture(size_t number, int index, float size, const Ref<Sprite>& sprite);
  void HidePicturesFrom(size_t number);
  // Without pictures of its own, takes every image under the text (inactive ones too) as its
  // pictures, after dropping those destroyed.
  void AdoptImagesBelow();
  // Empty when there is none of that number.
  Ref<Image> PictureAt(size_t number) const;
  // Empty when the atlas has no such picture.
  static Ref<Sprite> FindSprite(std::string_view name);
  static bool AtlasLoaded();

 private:
  std::vector<OptionalRef<Image>> cachedImages;
  FIELDS(PictureText, cachedImages)
};

}  // namespace UI

#include "core/ui/text/picture_text.h"

namespace UI {
namespace {

// In ems from the baseline: the square that an ideograph fills starts this far down.
constexpr float kEmSquareDrop = 0.12f;

struct EmojiPictures {
  Ref<SpriteAtlas> emojiAtlas = Resources::Load<SpriteAtlas>("Emoji/EmojiAtlas");
};

}  // namespace

Ref<Sprite> PictureText::FindSprite(std::string_view name) {
  const Ref<SpriteAtlas>& atlas = Global<EmojiPictures>().emojiAtlas;
  return atlas ? atlas->GetSprite(name) : nullptr;
}

bool PictureText::AtlasLoaded() { return static_cast<bool>(Global<EmojiPictures>().emojiAtlas); }

std::optional<Rect> PictureText::CharacterBox(int index) {
  const TextLayout& placed = layout();
  const Rect rect = transform()->rect();
  for (const TextLine& line : std::span(placed.lines).first(placed.visibleLineCount)) {
    if (index < line.start || index >= line.end) continue;
    const PlacedCharacter& character = placed.characters[index];
    return Rect{rect.x + character.x,
                rect.max().y - line.baseline - character.fontSize * kEmSquareDrop,
                character.advance, character.fontSize};
  }
  return std::nullopt;
}

Ref<Image> PictureText::ShowPicture(size_t number, int index, float size,
                                    const Ref<Sprite>& sprite) {
  if (number >= cachedImages.size()) cachedImages.resize(number + 1);
  OptionalRef<Image>& picture = cachedImages[number];
  if (!picture) {
    picture = GameObject::Create("image", transform())->AddComponent<Image>();
    picture->raycastTarget = false;
  }
  picture->sprite = sprite;
  const std::optional<Rect> box = CharacterBox(index);
  picture->gameObject()->SetActive(box.has_value());
  if (box) {
    picture->transform()->sizeDelta = Vec2(size);
    // Centred on the character's em square, as the ideographs beside it stand. The placeholder's
    // quad is an empty point on the baseline: half a size right and a quarter up from it would
    // hang the picture a quarter of an em below the line.
    picture->transform()->SetLocalPosition(Vec3(box->center(), 0));
    picture->color.a = CharacterColor(shapedText()[index], color).a;
  }
  return picture;
}

void PictureText::AdoptImagesBelow() {
  std::erase_if(cachedImages, [](const OptionalRef<Image>& picture) { return !picture; });
  if (!cachedImages.empty()) return;
  for (const Ref<Image>& image : GetComponentsInChildren<Image>(true)) {
    cachedImages.emplace_back(image);
  }
}

Ref<Image> PictureText::PictureAt(size_t number) const {
  return number < cachedImages.size() ? Ref<Image>(cachedImages[number]) : nullptr;
}

void PictureText::HidePicturesFrom(size_t number) {
  for (; number < cachedImages.size(); ++number) {
    if (cachedImages[number]) cachedImages[number]->gameObject()->SetActive(false);
  }
}

}  // namespace UI

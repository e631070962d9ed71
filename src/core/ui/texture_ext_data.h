#pragma once

#include "core/prelude.h"
#include "engine/ui/graphics/raw_image.h"

namespace UI {

// A texture together with where, and how much of it, a raw image should show.
class TextureExtData : public Object {
 public:
  void Set(const Ref<RawImage>& image) const {
    if (!image) return;
    if (texture) texture->repeat = false;
    image->transform()->SetLocalPosition({x, y, 0});
    image->transform()->sizeDelta = Vec2(textureWidth, textureHeight);
    image->uvRect = uvRect;
    image->texture = texture;
  }

  float x = 0;
  float y = 0;
  int textureWidth = 0;
  int textureHeight = 0;
  OptionalRef<Texture> texture;
  OptionalRef<Texture> textureAlpha;
  Rect uvRect{0, 0, 1, 1};
  FIELDS(TextureExtData, x, y, textureWidth, textureHeight, texture, textureAlpha, uvRect)
};

}  // namespace UI

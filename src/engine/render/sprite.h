#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// A region of a texture. Every picture among the resources loads as a sprite too; a file
/// `<path>.border` beside it, holding "left bottom right top", gives its nine-slice border.
class Sprite : public Object {
 public:
  /// The whole texture.
  explicit Sprite(Ref<Texture> texture);
  Sprite(Ref<Texture> texture, Rect rect, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);

  Rect uvRect() const;

  std::string name;
  Ref<Texture> texture;
  Rect rect;         ///< In pixels, from the texture's bottom-left corner.
  Vec4 border{0};    ///< Left, bottom, right and top, in pixels.
  Vec2 pivot{0.5f};  ///< Used by SpriteRenderer, as is pixelsPerUnit.
  float pixelsPerUnit = 100;
};

/// Sprites by name. As a resource it is a file `<path>.atlas` that lists the names of the pictures
/// in the folder `<path>/`.
class SpriteAtlas : public Object {
 public:
  /// The sprite `name` of the built-in atlas at `path`, which `atlas` holds once it is loaded. A
  /// missing atlas gives none and is looked for again on the next call; so is a missing sprite.
  static Ref<Sprite> LoadSprite(Ref<SpriteAtlas>& atlas, std::string_view path,
                                std::string_view name);
  /// Has the resources forget the atlas, its sprites and their pictures, and empties `atlas`:
  /// they go once no one else holds them, and the next load reads the files again.
  static void Unload(Ref<SpriteAtlas>& atlas);

  void Add(Ref<Sprite> sprite);
  /// Empty when no sprite has that name.
  Ref<Sprite> GetSprite(std::string_view name) const;

 private:
  std::map<std::string, Ref<Sprite>, std::less<>> sprites_;
};

}  // namespace engine

/*
 * Turns picture and atlas files into sprites and finds them by name. The loaders registered here
 * get a file, work back to its resource path and ask Resources for what belongs with it: a sprite
 * for its texture and optional border, an atlas for the sprites it lists. Loading an atlas
 * therefore loads its pictures' textures as well.
 */
#include "engine/render/sprite.h"

#include <sstream>

#include "engine/assets/resources.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

/// The resource path of one of the resource files. What belongs with it may be in another folder,
/// as a border in assets/ does with a picture made by the pack tool.
std::string ResourcePathOf(const Path& file) {
  const std::string extension = file.extension();
  std::string path = file.stem();
  // Tries ever longer paths, as star, icons/star and ui/icons/star for assets/ui/icons/star.png,
  // until one finds this very file. The result is compared because a shorter path may find another
  // file of the same name.
  for (Path folder = file.parent_path(); folder.has_relative_path();
       folder = folder.parent_path()) {
    if (Resources::FindFile(path, extension) == file) return path;
    path = folder.filename() / path;
  }
  throw FileError(file.string() + " is not a resource");
}

Vec4 ReadBorder(const Path& file) {
  std::istringstream numbers(ReadFile(file).value_or(""));
  Vec4 border;
  // An empty file fails here too; text after the fourth number is ignored.
  if (!(numbers >> border.x >> border.y >> border.z >> border.w)) {
    throw FileError(file.string() + " must hold four numbers: left bottom right top");
  }
  return border;
}

Ref<Sprite> LoadSpriteFile(const Path& file) {
  const std::string path = ResourcePathOf(file);
  Ref<Sprite> sprite = New<Sprite>(Resources::Require<Texture>(path));
  sprite->name = file.stem();
  if (const auto border = Resources::FindFile(path, ".border"))
    sprite->border = ReadBorder(*border);
  return sprite;
}

Ref<SpriteAtlas> LoadAtlasFile(const Path& file) {
  const std::string folder = ResourcePathOf(file) + "/";
  Ref<SpriteAtlas> atlas = New<SpriteAtlas>();
  for (const std::string& name : SplitWords(ReadFile(file).value_or(""))) {
    // Kept under the sprite's own name, which is its file's stem, so a listed icons/star is found
    // as star.
    atlas->Add(Resources::Require<Sprite>(folder + name));
  }
  return atlas;
}

}  // namespace

RESOURCE_LOADER(Sprite, ".png .jpg", LoadSpriteFile)
RESOURCE_LOADER(SpriteAtlas, ".atlas", LoadAtlasFile)

Sprite::Sprite(Ref<Texture> texture) : texture(texture) {
  if (texture) rect = Rect::FromCorners(Vec2(0), texture->size());
}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture(std::move(texture)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}

Rect Sprite::uvRect() const {
  // Needs a texture. In one 256 pixels wide, x 64 and width 32 give 0.25 and 0.125.
  const Vec2 size = texture->size();
  return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

Ref<Sprite> SpriteAtlas::LoadSprite(Ref<SpriteAtlas>& atlas, std::string_view path,
                                    std::string_view name) {
  if (!atlas) atlas = Resources::Load<SpriteAtlas>(path);
  return atlas ? atlas->GetSprite(name) : nullptr;
}

void SpriteAtlas::Unload(Ref<SpriteAtlas>& atlas) {
  if (!atlas) return;
  // The map lives in the atlas, so the caller's reference is dropped only after the walk.
  for (const auto& [name, sprite] : atlas->sprites_) {
    Resources::Unload(sprite->texture);
    Resources::Unload(sprite);
  }
  Resources::Unload(atlas);
  atlas = nullptr;
}

void SpriteAtlas::Add(Ref<Sprite> sprite) { sprites_[sprite->name] = sprite; }

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace engine

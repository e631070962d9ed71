// The asset kinds that belong to no kit: texts and pictures.

#include "engine/assets/resources.h"
#include "engine/bundle/asset_kind.h"
#include "engine/bundle/text_asset.h"
#include "engine/reflect/fields.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr std::string_view kTextExtensions = ".txt .tsv .csv .json";
constexpr std::string_view kPictureExtensions = ".png .jpg";

Ref<TextAsset> LoadTextResource(const Path& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) throw FileError("cannot read " + file.string());
  return New<TextAsset>(std::move(*text));
}

AssetMaker DecodeText(const AssetSource& source) {
  // The entry is read now, on the worker. The maker only moves the text out of its capture, hence
  // `mutable`, so a second call would find it gone.
  return [text = source.Read()]() mutable { return New<TextAsset>(std::move(text)); };
}

AssetMaker DecodeTexture(const AssetSource& source) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(source.Read());
  if (!bitmap) throw std::runtime_error(source.file + " is not a picture");
  return [bitmap = std::move(*bitmap)]() mutable { return New<Texture>(std::move(bitmap)); };
}

AssetMaker DecodeSprite(const AssetSource& source) {
  Vec4 border(0);
  // For "Card_M.png" the border comes from the entry "Card_M.border"; without one it stays zero.
  if (const std::string file = source.name + ".border"; source.archive.Contains(file)) {
    ParseValue(ValueOf(border), source.archive.Read(file));
  }
  // DecodeTexture runs while this capture is set up, so the picture is decoded on the worker and
  // only the objects are made later.
  return [makeTexture = DecodeTexture(source), name = source.name, border] {
    // The cast is unchecked and relies on DecodeTexture's maker giving a Texture.
    const Ref<Sprite> sprite = New<Sprite>(static_cast<Texture*>(makeTexture().object()));
    sprite->name = name;
    sprite->border = border;
    return sprite;
  };
}

}  // namespace

// Sprite shares its extensions with Texture, so it passes false for isDefault: a load without a
// type must find only one of them.
RESOURCE_LOADER(TextAsset, kTextExtensions, LoadTextResource)
ASSET_KIND(TextAsset, kTextExtensions, DecodeText)
ASSET_KIND(Texture, kPictureExtensions, DecodeTexture)
ASSET_KIND(Sprite, kPictureExtensions, DecodeSprite, false)

}  // namespace engine

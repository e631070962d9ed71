#pragma once

#include <map>
#include <string>

#include "engine/object/action.h"
#include "engine/render/texture.h"
#include "engine/step/step.h"

namespace TAVRO::SceneBattle::Loader {

/// Loads and keeps the cut-in art of cards: the picture "Cutin_<code>_<art number>" of the bundle
/// "battle/cutin/card/<code>", kept under the card's code and art number. The dance battle and the
/// acquisition cut-ins each own one; the pictures stay until it goes.
class CutInResourceCache {
 public:
  /// None while loading, and after a load that failed.
  engine::Ref<engine::Texture> cutInTex;
};

class CutInLoader : public engine::Object {
 public:
  /// Receives a picture that has loaded.
  using TextureLoaded = engine::Action<engine::Ref<engine::Texture>>;

  /// The card's bundle under "battle/cutin/card/": {0} is the card code.
  static constexpr std::string_view cutInCardAssetName = "{0}";
  /// The character's bundle under "battle/cutin/chara/": {0} is the character number.
  static constexpr std::string_view cutInCharaAssetName = "{0:03}";
  /// {0} is the card code, {1} the art number.
  static constexpr std::string_view cutInFileName = "Cutin_{0}_{1}";
  /// {0} is the character number.
  static constexpr std::string_view cutInCharaFileName = "Cutin_Ch{0:03}";

  /// The card's code followed directly by the art number in decimal.
  static std::string CacheKey(std::string_view cardCode, int imageId);

  /// Loads the art unless its key is cached already, in which case it ends at once.
  engine::Step LoadCutInCardTextures(std::string cardCode, int imageId);
  /// Likewise the generic art of a character number, "Cutin_Ch908" of "battle/cutin/chara/908",
  /// for the rivals without art of their own.
  engine::Step LoadCutInCharaTextures(int charaId);
  /// Loads one picture of the card cut-in bundle `pathName`; `loaded` hears it only when it loads.
  engine::Step LoadCardTexture(std::string pathName, std::string assetName, TextureLoaded loaded);
  /// Likewise from the character cut-in bundle `pathName`.
  engine::Step LoadCharaTexture(std::string pathName, std::string assetName, TextureLoaded loaded);
  /// None without an entry under the key.
  const CutInResourceCache* GetCutInCardResource(std::string_view cardCode, int imageId) const;
  const CutInResourceCache* GetCutInCharaResource(int charaId) const;

  std::map<std::string, CutInResourceCache, std::less<>> cutInCardResourceCaches;
  std::map<int, CutInResourceCache> cutInCharaResourceCaches;

 private:
  engine::Step LoadTexture(std::string bundleName, std::string assetName, TextureLoaded loaded);
};

}  // namespace TAVRO::SceneBattle::Loader

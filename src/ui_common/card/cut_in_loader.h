#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"
#include "engine/step/step.h"

namespace TAVRO::Common::Card {

/// Loads and keeps the cut-in art of cards: the picture "Cutin_<code>_<art number>" of the bundle
/// "battle/cutin/card/<code>", kept under the card's code and art number. The dance battle and the
/// acquisition cut-ins each own one; the pictures stay until it goes.
class CutInLoader : public engine::Object {
 public:
  struct CutInCardResource {
    /// None while loading, and after a load that failed.
    engine::Ref<engine::Texture> cutInTex;
  };

  /// The card's code followed directly by the art number in decimal.
  static std::string CacheKey(std::string_view cardCode, int imageId);
  /// The asset name of the art in its bundle.
  static std::string AssetName(std::string_view cardCode, int imageId);

  /// Loads the art unless its key is cached already, in which case it ends at once.
  engine::Step LoadCutInCardTextures(std::string cardCode, int imageId);
  /// Likewise the generic art of a character number, "Cutin_Ch908" of "battle/cutin/chara/908",
  /// for the rivals without art of their own.
  engine::Step LoadCutInCharaTextures(int charaId);
  /// None without an entry under the key.
  const CutInCardResource* GetCutInCardResource(std::string_view cardCode, int imageId) const;
  const CutInCardResource* GetCutInCharaResource(int charaId) const;

  std::map<std::string, CutInCardResource, std::less<>> cutInCardResourceCaches;
  std::map<int, CutInCardResource> cutInCharaResourceCaches;
};

}  // namespace TAVRO::Common::Card

/*
 * Finds an effect's picture in two steps: from effect id to collection code, then from code to a
 * texture in the given folder.
 */
#include "glintly/effects/effect_textures.h"

#include "engine/render/texture.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {

std::optional<std::string> EffectCode(int effectId) {
  using Network::ResponseCache;
  const auto effect = ResponseCache::Tables().master_flickreel_effect.list.Find(
      [&](auto& row) { return row->flickreel_effect_id == effectId; });
  if (!effect) return std::nullopt;
  const auto collection = ResponseCache::GetMasterCollection(effect->collection_id);
  // A known effect without a collection gives an empty code, for which EffectTexture returns null
  // without trying to load.
  return collection ? collection->collection_code : std::string();
}

Ref<Texture> EffectTexture(const std::string& folder, const std::string& code) {
  if (code.empty()) return nullptr;
  return Resources::Load<Texture>(folder + "/" + code);
}

}  // namespace TAVRO::Glintly

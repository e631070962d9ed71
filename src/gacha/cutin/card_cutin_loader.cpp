/*
 * Preloads card art through a cut-in loader made on first use and hands out sprites from atlases
 * cached on the one instance. LoadCutInData has to complete before GetCutInCardResource can be
 * expected to return that card's art, while the sprite getters need no preparation. Cleanup lets
 * go of the atlases but keeps the cut-in loader.
 */
#include "gacha/cutin/card_cutin_loader.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

#include "engine/assets/resources.h"

namespace TAVRO::CardCutin::Loader {
namespace {

constexpr std::array<std::string_view, 6> kRarityNames = {"N", "R", "SR", "SSR", "UR", "UR+"};

}  // namespace

COMPONENT(CardCutinLoader)

Step CardCutinLoader::LoadCutInData(std::string cardCode, int imageId) {
  const Ref<CardCutinLoader> loader = Instance();
  if (!loader->cutInLoader) loader->cutInLoader = New<SceneBattle::Loader::CutInLoader>();
  const Ref<SceneBattle::Loader::CutInLoader> cutIns = loader->cutInLoader;
  co_await cutIns->LoadCutInCardTextures(std::move(cardCode), imageId);
}

const SceneBattle::Loader::CutInResourceCache* CardCutinLoader::GetCutInCardResource(
    std::string_view cardCode, int imageId) {
  // Tests for the instance before touching it, so a lookup made before the first preload gives
  // null.
  if (!IsExistInstance() || !Instance()->cutInLoader) return nullptr;
  return Instance()->cutInLoader->GetCutInCardResource(cardCode, imageId);
}

Ref<Sprite> CardCutinLoader::GetRaritySprite(int rarity) {
  Ref<SpriteAtlas>& atlas = Instance()->rarityAtlas;
  if (!atlas) atlas = Resources::Load<SpriteAtlas>("Icon/Atlas/attribute_L_rarity");
  // Rarity counts from 1 and the table from 0: rarity 4 reads entry 3 and asks for
  // "icon_rarity_L_SSR", while 0 or 7 gives null instead of reading outside the table.
  if (!atlas || rarity < 1 || rarity > static_cast<int>(kRarityNames.size())) return nullptr;
  return atlas->GetSprite(fmt::format(fmt::runtime(raritySpriteFormat), kRarityNames[rarity - 1]));
}

Ref<Sprite> CardCutinLoader::GetAttributeSprite(int sin) {
  return SpriteAtlas::LoadSprite(Instance()->attributeLAtlas, "Icon/Atlas/attribute_L_Atlas",
                                 fmt::format(fmt::runtime(attributeSpriteFormat), sin));
}

Ref<Sprite> CardCutinLoader::GetGlyphTextSprite(char c) {
  // The cast to unsigned char matters because toupper is undefined for negative values other than
  // EOF. An 'a' becomes "Glyph_Text_A".
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return SpriteAtlas::LoadSprite(Instance()->glyphTextAtlas, "Gacha/Glyph_Text_Atlas",
                                 fmt::format(fmt::runtime(glyphTextSpriteFormat), upper));
}

void CardCutinLoader::Cleanup() {
  if (!IsExistInstance()) return;
  const Ref<CardCutinLoader> loader = Instance();
  // The gacha's picture loader unloads the two atlases it shares with this one.
  loader->attributeLAtlas = nullptr;
  loader->glyphTextAtlas = nullptr;
  SpriteAtlas::Unload(loader->rarityAtlas);
}

}  // namespace TAVRO::CardCutin::Loader

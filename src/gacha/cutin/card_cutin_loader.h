#pragma once

#include <string>
#include <string_view>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/sprite.h"
#include "ui_common/card/cut_in_loader.h"

namespace TAVRO::CardCutin::Loader {

/// Preloads the art of the cards a run will show, and hands out the cut-in's sprites.
class CardCutinLoader : public BehaviourSingleton<CardCutinLoader> {
 public:
  static Step LoadCutInData(std::string cardCode, int imageId);
  static const SceneBattle::Loader::CutInResourceCache* GetCutInCardResource(
      std::string_view cardCode, int imageId);
  /// 1 to 5 for N to UR; 6 for a UR+ card. None outside.
  static Ref<Sprite> GetRaritySprite(int rarity);
  static Ref<Sprite> GetAttributeSprite(int sin);
  static Ref<Sprite> GetGlyphTextSprite(char c);
  static void Cleanup();

 private:
  static constexpr std::string_view attributeSpriteFormat = "icon_attribute_L_{:02}";
  static constexpr std::string_view raritySpriteFormat = "icon_rarity_L_{}";
  static constexpr std::string_view glyphTextSpriteFormat = "Glyph_Text_{}";

  Ref<SceneBattle::Loader::CutInLoader> cutInLoader;
  Ref<SpriteAtlas> attributeLAtlas;
  Ref<SpriteAtlas> rarityAtlas;
  Ref<SpriteAtlas> glyphTextAtlas;
};

}  // namespace TAVRO::CardCutin::Loader

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "data/gacha/gacha_data_manager.h"
#include "engine/render/sprite.h"

namespace TAVRO::Gacha::Loader {

/// The pictures of the gacha app: each gacha's banner and logo from the server, the still bundles
/// of its banner pages, and the built-in sprites of the board's runes and the sins. The gacha the
/// app opens on is fetched first; the others follow one by one.
class GachaLoader : public BehaviourSingleton<GachaLoader> {
 public:
  struct TextureData {
    Ref<Texture> Texture;
    /// The load has ended, with or without a picture.
    bool IsLoaded = false;
  };
  using Gachas = Data::Rows<Data::GachaData>;

  static constexpr std::string_view glyphTextSpriteFormat = "Glyph_Text_{}";
  static constexpr std::string_view attributeSpriteFormat = "icon_attribute_L_{:02}";
  static constexpr std::string_view attributeSpriteItemFormat = "icon_attribute_L_item";
  static constexpr std::string_view gachaImageTag = "GachaImage";

  static void RequestLoadImages(const Gachas& query, int firstGachaId);
  /// Loads the pictures of the gachas that have none requested yet.
  static void AddImage(const Gachas& gachas);
  static bool IsLoading();
  static bool IsLoadingByGachaId(int gachaId);
  /// None while it loads; the second argument makes no difference.
  static Ref<Texture> GetTopImage(int gachaId, bool isTopImage);
  static Ref<Texture> GetLogoImage(int gachaId);
  /// The mark of a re-run gacha, in the player's language.
  static Ref<Texture> GetReproduceMarkImage();
  static Ref<Sprite> GetGlyphTextSprite(char c);
  static Ref<Sprite> GetAttributeSprite(int sin);
  static Ref<Sprite> GetAttributeItemSprite();
  static void RequestLoadAttributeIcons();
  static Ref<Texture> GetAttributeIcon(int sins);
  static void Cleanup();

 private:
  enum class Kind { Top, Logo };

  /// Asks the picture cache for the gacha's banner, and ends without waiting for it.
  Step LoadTopImage(Shared<Data::GachaData> data, bool bHighPriority) {
    return LoadImage(Kind::Top, std::move(data), bHighPriority);
  }
  Step LoadLogoImage(Shared<Data::GachaData> data, bool bHighPriority) {
    return LoadImage(Kind::Logo, std::move(data), bHighPriority);
  }
  /// The banners of the gachas in order, one request a frame.
  Step LoadTopImages(Gachas query) { return LoadImages(Kind::Top, std::move(query)); }
  Step LoadLogoImages(Gachas query) { return LoadImages(Kind::Logo, std::move(query)); }
  Step LoadImage(Kind kind, Shared<Data::GachaData> data, bool bHighPriority);
  Step LoadImages(Kind kind, Gachas query);
  Step LoadStillImage(Shared<Data::GachaData> data);
  Step LoadStillImages(Gachas query);
  Step LoadAttributeIcons();
  std::map<int, TextureData>& Images(Kind kind) {
    return kind == Kind::Top ? topImages : logoImages;
  }
  void StartLists(const Gachas& gachas);

  std::map<int, TextureData> topImages;
  std::map<int, TextureData> logoImages;
  std::map<int, TextureData> attributeIconImages;
  Coroutine topImageLoader;
  Coroutine logoImageLoader;
  Coroutine stillImageLoader;
  Ref<SpriteAtlas> glyphTextAtlas;
  Ref<SpriteAtlas> attributeLAtlas;
};

}  // namespace TAVRO::Gacha::Loader

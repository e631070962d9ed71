#pragma once

#include <map>
#include <string_view>

#include "core/prelude.h"
#include "engine/render/texture.h"

namespace TAVRO::SceneBattle::Loader {

/// Keeps the small character icons of the battle's skill words and pause dialog, by character id.
/// They are server pictures, which the image service loads or downloads.
class CharaIconLoader : public Object {
 public:
  static constexpr std::string_view iconPath = "LittleCharaIcon/icon_chara_little_ch{0:D3}";

  /// Loads one icon, once a battle; one that failed to download stays empty.
  Step LoadCharaIconTexture(int imageId);
  /// None for an id never asked for, or one still on its way.
  Ref<Texture> Find(int charaId) const;

 private:
  std::map<int, Ref<Texture>> charaIconCaches;
};

}  // namespace TAVRO::SceneBattle::Loader

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/render/texture.h"

namespace TAVRO::Battle {
class CharacterLoader;
}  // namespace TAVRO::Battle

namespace TAVRO::SceneBattle::Loader {

/// What a character looks like while a rival's skill has changed it; a picture that did not load
/// is empty.
struct CharaSkillChangeResourceCache {
  Ref<Texture> flogTex;
  Ref<Texture> zombiesTex;
  Ref<Texture> scarecrowTex;
};

/// Keeps the frog, zombie and scarecrow pictures of the battle's characters, by character id.
class CharacterSkillChangeLoader : public Object {
 public:
  static constexpr std::string_view flogDanceAsset = "frog";
  static constexpr std::string_view zombiesDanceAsset = "zombie";
  static constexpr std::string_view flogDanceAssetName = "ch{0:D3}_frog";
  static constexpr std::string_view zombiesDanceAssetName = "ch{0:D3}_zombie";

  /// The picture `assetName` of the status bundle `pathName`; none when it fails.
  static StepOf<Ref<Texture>> LoadTexture(std::string pathName, std::string assetName,
                                          std::string tag);

  /// Prepares each character of `charaIds` for the picture-changing skills in `changeId`. The
  /// scarecrow is the empty-slot figure, which `characters` loads when no empty slot has.
  Step LoadCharaTextures(std::vector<int> changeId, std::vector<int> charaIds,
                         Ref<Battle::CharacterLoader> characters);
  /// None for a character never prepared.
  const CharaSkillChangeResourceCache* Find(int charaId) const;

 private:
  Step LoadScarecrow(Ref<Battle::CharacterLoader> characters);

  std::map<int, CharaSkillChangeResourceCache> charaResourceCaches;
  /// The one scarecrow picture every character shares.
  Ref<Texture> scarecrowTex;
};

}  // namespace TAVRO::SceneBattle::Loader

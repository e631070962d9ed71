#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/object/object.h"
#include "engine/render/texture.h"
#include "engine/step/step.h"

namespace TAVRO::SceneBattle::Loader {

/// The pose pictures of one battle picture id; a pose that did not load is empty.
struct CharaResourceCache {
  engine::Ref<engine::Texture> NormalTex;
  engine::Ref<engine::Texture> GroovyTex;
  engine::Ref<engine::Texture> NicePoseTex;
  engine::Ref<engine::Texture> GreatPoseTex;
  engine::Ref<engine::Texture> SkillPoseTex;
  engine::Ref<engine::Texture> waitPoseTex;
  engine::Ref<engine::Texture> winPoseTex;
  engine::Ref<engine::Texture> losePoseTex;
};

}  // namespace TAVRO::SceneBattle::Loader

namespace TAVRO::Battle {

using SceneBattle::Loader::CharaResourceCache;

/// Loads the pictures of a dance battle's characters, and keeps the battle's pose pictures by
/// battle picture id.
class CharacterLoader : public engine::Object {
 public:
  static constexpr std::string_view charaIdFormatter = "ch{0:0000000}";
  static constexpr std::string_view normalDanceAssetName = "_dance011_1";
  static constexpr std::string_view groovyDanceAssetName = "_dance011_2";
  static constexpr std::string_view nicePoseAssetName = "_critical1";
  static constexpr std::string_view greatPoseAssetName = "_critical2";
  static constexpr std::string_view skillPoseAssetName = "_critical3";
  static constexpr std::string_view waitAssetName = "_wait";
  static constexpr std::string_view winPoseAssetName = "_win";
  static constexpr std::string_view losePoseAssetName = "_lose";

  /// The picture `assetName` of the battle picture set `charaName` ("ch" and the 7-digit battle
  /// picture id), loaded under `tag`; none when it fails. Screens outside the battle use it too.
  static engine::StepOf<engine::Ref<engine::Texture>> LoadTexture(std::string charaName,
                                                                  std::string assetName,
                                                                  std::string tag);
  /// The picture `assetName` of the bundle `bundleName`, loaded under `tag`; none when it fails.
  static engine::StepOf<engine::Ref<engine::Texture>> LoadBundleTexture(std::string bundleName,
                                                                        std::string assetName,
                                                                        std::string tag);

  /// Loads the poses of one battle picture id, once a battle: the empty-slot figure has only its
  /// waiting pose, a rival no GREAT or skill pose of its own.
  engine::Step LoadCharaTextures(int charaId, std::string charaName, bool isPlayer);
  /// None for an id never asked for.
  const CharaResourceCache* Find(int charaId) const;

 private:
  std::map<int, CharaResourceCache> charaResourceCaches;
};

}  // namespace TAVRO::Battle

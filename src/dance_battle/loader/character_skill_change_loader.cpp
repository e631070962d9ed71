/*
 * Prepares the altered looks that picture-changing skills give to characters, and caches them by
 * character id. Frog and zombie pictures are separate for each character and come from bundles,
 * while the scarecrow is a single picture borrowed from the character loader and shared by all
 * entries. Only the looks whose skill is in the given list are loaded.
 */
#include "dance_battle/loader/character_skill_change_loader.h"

#include <algorithm>

#include "content/bundles/utility.h"
#include "dance_battle/character_loader.h"
#include "data/cards/card_enums.h"

namespace TAVRO::SceneBattle::Loader {
namespace {

using Type = Data::CardEnums::PassiveSkillType;

/// The empty-slot figure's battle picture id, whose waiting pose is the scarecrow.
constexpr int kEmptySlotImageNo = 0;

bool Holds(const std::vector<int>& changeId, Type type) {
  return std::ranges::find(changeId, static_cast<int>(type)) != changeId.end();
}

}  // namespace

StepOf<Ref<Texture>> CharacterSkillChangeLoader::LoadTexture(std::string pathName,
                                                             std::string assetName,
                                                             std::string tag) {
  co_return co_await Battle::CharacterLoader::LoadBundleTexture(
      AssetBundle::Utility::GetBattleCharaSkillChangeAssetBundleName(pathName),
      std::move(assetName), std::move(tag));
}

Step CharacterSkillChangeLoader::LoadCharaTextures(std::vector<int> changeId,
                                                   std::vector<int> charaIds,
                                                   Ref<Battle::CharacterLoader> characters) {
  for (const int charaId : charaIds) {
    // A character is prepared once, for the skills named in that first call; a later call with
    // other skills adds nothing to its entry.
    if (charaResourceCaches.contains(charaId)) continue;
    // Entered before the first wait, so an overlapping call skips this character rather than
    // loading it twice.
    charaResourceCaches[charaId] = {};
    if (Holds(changeId, Type::frog)) {
      // Character 12 takes the picture "ch012_frog" from the "frog" bundle.
      const Ref<Texture> frog = co_await LoadTexture(std::string(flogDanceAsset),
                                                     Format(flogDanceAssetName, charaId), "");
      charaResourceCaches[charaId].flogTex = frog;
    }
    if (Holds(changeId, Type::zombies)) {
      const Ref<Texture> zombie = co_await LoadTexture(std::string(zombiesDanceAsset),
                                                       Format(zombiesDanceAssetName, charaId), "");
      charaResourceCaches[charaId].zombiesTex = zombie;
    }
    if (Holds(changeId, Type::scarecrow)) {
      // Loaded for the first character that needs it and reused for the rest. If it came back
      // empty, the next character asks again.
      if (!scarecrowTex) co_await LoadScarecrow(characters);
      charaResourceCaches[charaId].scarecrowTex = scarecrowTex;
    }
  }
}

Step CharacterSkillChangeLoader::LoadScarecrow(Ref<Battle::CharacterLoader> characters) {
  co_await characters->LoadCharaTextures(
      kEmptySlotImageNo, Format(Battle::CharacterLoader::charaIdFormatter, kEmptySlotImageNo),
      true);
  // Relies on the load just awaited having left an entry for this id, since the result of Find is
  // used directly.
  scarecrowTex = characters->Find(kEmptySlotImageNo)->waitPoseTex;
}

const CharaSkillChangeResourceCache* CharacterSkillChangeLoader::Find(int charaId) const {
  const auto found = charaResourceCaches.find(charaId);
  return found == charaResourceCaches.end() ? nullptr : &found->second;
}

}  // namespace TAVRO::SceneBattle::Loader

/*
 * Fetches textures from asset bundles and fills one cache entry per character id.
 * LoadCharaTextures walks the pose table, waiting for each picture in turn through LoadTexture and
 * LoadBundleTexture. Find can therefore return an entry that is still partly filled.
 */
#include "dance_battle/character_loader.h"

#include <array>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"

namespace TAVRO::Battle {
namespace {

/// The picture set of an empty team slot, which has only its waiting pose.
constexpr int kEmptySlotImageNo = 0;

/// A pose's picture: the asset of the id's bundle named with the pose's suffix.
struct Pose {
  std::string_view suffix;
  // A pointer to member, so that one loop can fill every field of the cache entry.
  Ref<Texture> CharaResourceCache::*slot;
  bool enemyHasIt;
};

constexpr std::array kPoses = {
    Pose{CharacterLoader::normalDanceAssetName, &CharaResourceCache::NormalTex, true},
    Pose{CharacterLoader::groovyDanceAssetName, &CharaResourceCache::GroovyTex, true},
    Pose{CharacterLoader::nicePoseAssetName, &CharaResourceCache::NicePoseTex, true},
    Pose{CharacterLoader::greatPoseAssetName, &CharaResourceCache::GreatPoseTex, false},
    Pose{CharacterLoader::skillPoseAssetName, &CharaResourceCache::SkillPoseTex, false},
    Pose{CharacterLoader::waitAssetName, &CharaResourceCache::waitPoseTex, true},
    Pose{CharacterLoader::winPoseAssetName, &CharaResourceCache::winPoseTex, true},
    Pose{CharacterLoader::losePoseAssetName, &CharaResourceCache::losePoseTex, true},
};

}  // namespace

StepOf<Ref<Texture>> CharacterLoader::LoadTexture(std::string charaName, std::string assetName,
                                                  std::string tag) {
  co_return co_await LoadBundleTexture(
      AssetBundle::Utility::GetBattleCharaAssetBundleName(charaName), std::move(assetName),
      std::move(tag));
}

StepOf<Ref<Texture>> CharacterLoader::LoadBundleTexture(std::string bundleName,
                                                        std::string assetName, std::string tag) {
  const auto operation = AssetBundles::Manager::LoadAsset<Texture>(bundleName, assetName, tag);
  co_await operation;
  // A failure becomes an empty reference, so callers test the texture and see no error code.
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return Ref<Texture>();
  co_return operation->GetAsset<Texture>();
}

Step CharacterLoader::LoadCharaTextures(int charaId, std::string charaName, bool isPlayer) {
  // The entry is made as the load starts, so a second request ends at once.
  if (charaResourceCaches.contains(charaId)) co_return;
  // Made before the first wait, so an overlapping request finds it. Returning early does not mean
  // that the pictures are ready, and a failed picture is not requested again.
  charaResourceCaches[charaId] = {};
  for (const Pose& pose : kPoses) {
    // Skipped poses stay empty, just like poses that failed to load.
    if (charaId == kEmptySlotImageNo && pose.slot != &CharaResourceCache::waitPoseTex) continue;
    if (!isPlayer && !pose.enemyHasIt) continue;
    const Ref<Texture> loaded =
        co_await LoadTexture(charaName, charaName + std::string(pose.suffix), "");
    charaResourceCaches[charaId].*pose.slot = loaded;
  }
}

// The pointer stays valid while other ids are added, since a std::map does not move its entries.
const CharaResourceCache* CharacterLoader::Find(int charaId) const {
  const auto found = charaResourceCaches.find(charaId);
  return found == charaResourceCaches.end() ? nullptr : &found->second;
}

}  // namespace TAVRO::Battle

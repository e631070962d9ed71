/*
 * Fetches cut-in pictures from asset bundles and keeps them in two maps, one keyed by card code
 * and art number, the other by character number. A cached load puts an empty entry in its map,
 * then goes through LoadTexture, whose callback fills the entry when the picture arrives. The
 * getters only look things up, so a caller loads first and checks both for a null pointer and for
 * an entry that has no picture. LoadCardTexture and LoadCharaTexture called directly hand the
 * picture to the callback and cache nothing.
 */
#include "ui_common/card/cut_in_loader.h"

#include <fmt/format.h>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"

namespace TAVRO::SceneBattle::Loader {

std::string CutInLoader::CacheKey(std::string_view cardCode, int imageId) {
  return fmt::format("{}{}", cardCode, imageId);
}

engine::Step CutInLoader::LoadCutInCardTextures(std::string cardCode, int imageId) {
  std::string key = CacheKey(cardCode, imageId);
  if (cutInCardResourceCaches.contains(key)) co_return;
  // The entry is made first, so that a second request for the same art waits on nothing.
  cutInCardResourceCaches[key] = {};
  // Code "1001" with art 2 asks for "Cutin_1001_2" under the path "1001", and its key is "10012".
  co_await LoadCardTexture(fmt::format(cutInCardAssetName, cardCode),
                           fmt::format(cutInFileName, cardCode, imageId),
                           {this, [this, key](engine::Ref<engine::Texture> texture) {
                              // `at` relies on the entry made before the load, so entries must not
                              // be erased while a load is running.
                              cutInCardResourceCaches.at(key).cutInTex = texture;
                            }});
}

engine::Step CutInLoader::LoadCutInCharaTextures(int charaId) {
  // An entry outlives a failed load, so that character is not requested again from this loader.
  if (cutInCharaResourceCaches.contains(charaId)) co_return;
  cutInCharaResourceCaches[charaId] = {};
  // Numbers are padded to three digits: 7 gives the path "007" and the asset "Cutin_Ch007".
  co_await LoadCharaTexture(fmt::format(cutInCharaAssetName, charaId),
                            fmt::format(cutInCharaFileName, charaId),
                            {this, [this, charaId](engine::Ref<engine::Texture> texture) {
                               cutInCharaResourceCaches.at(charaId).cutInTex = texture;
                             }});
}

engine::Step CutInLoader::LoadCardTexture(std::string pathName, std::string assetName,
                                          TextureLoaded loaded) {
  return LoadTexture(AssetBundle::Utility::GetBattleCutinCardAssetBundleName(pathName),
                     std::move(assetName), std::move(loaded));
}

engine::Step CutInLoader::LoadCharaTexture(std::string pathName, std::string assetName,
                                           TextureLoaded loaded) {
  return LoadTexture(AssetBundle::Utility::GetBattleCutinCharaAssetBundleName(pathName),
                     std::move(assetName), std::move(loaded));
}

engine::Step CutInLoader::LoadTexture(std::string bundleName, std::string assetName,
                                      TextureLoaded loaded) {
  const auto operation = AssetBundles::Manager::LoadAsset<engine::Texture>(std::move(bundleName),
                                                                           std::move(assetName));
  co_await operation;
  // A failure ends the step quietly; the awaiting code learns of it only by finding no picture.
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  loaded(operation->GetAsset<engine::Texture>());
}

// The pointer stays valid while other entries are added, since a std::map does not move its
// elements.
const CutInResourceCache* CutInLoader::GetCutInCharaResource(int charaId) const {
  const auto entry = cutInCharaResourceCaches.find(charaId);
  return entry == cutInCharaResourceCaches.end() ? nullptr : &entry->second;
}

const CutInResourceCache* CutInLoader::GetCutInCardResource(std::string_view cardCode,
                                                            int imageId) const {
  const auto entry = cutInCardResourceCaches.find(CacheKey(cardCode, imageId));
  return entry == cutInCardResourceCaches.end() ? nullptr : &entry->second;
}

}  // namespace TAVRO::SceneBattle::Loader

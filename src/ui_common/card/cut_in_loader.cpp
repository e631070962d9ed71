#include "ui_common/card/cut_in_loader.h"

#include <fmt/format.h>

#include "content/bundles/manager.h"
#include "content/bundles/utility.h"

namespace TAVRO::Common::Card {
namespace {

/// The tag under which the art is loaded, so that it can be dropped as one.
constexpr std::string_view kTag = "CutInCard";

}  // namespace

std::string CutInLoader::CacheKey(std::string_view cardCode, int imageId) {
  return fmt::format("{}{}", cardCode, imageId);
}

std::string CutInLoader::AssetName(std::string_view cardCode, int imageId) {
  return fmt::format("Cutin_{}_{}", cardCode, imageId);
}

engine::Step CutInLoader::LoadCutInCardTextures(std::string cardCode, int imageId) {
  const std::string key = CacheKey(cardCode, imageId);
  if (cutInCardResourceCaches.contains(key)) co_return;
  // The entry is made first, so that a second request for the same art waits on nothing.
  cutInCardResourceCaches[key] = {};
  const auto operation = AssetBundles::Manager::LoadAsset<engine::Texture>(
      AssetBundle::Utility::GetBattleCutinCardAssetBundleName(cardCode),
      AssetName(cardCode, imageId), std::string(kTag));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  const auto entry = cutInCardResourceCaches.find(key);
  if (entry != cutInCardResourceCaches.end())
    entry->second.cutInTex = operation->GetAsset<engine::Texture>();
}

engine::Step CutInLoader::LoadCutInCharaTextures(int charaId) {
  if (cutInCharaResourceCaches.contains(charaId)) co_return;
  cutInCharaResourceCaches[charaId] = {};
  const auto operation = AssetBundles::Manager::LoadAsset<engine::Texture>(
      AssetBundle::Utility::GetBattleCutinCharaAssetBundleName(fmt::format("{:03d}", charaId)),
      fmt::format("Cutin_Ch{:03d}", charaId), std::string(kTag));
  co_await operation;
  if (operation->Error() != AssetBundles::AssetBundleError::None) co_return;
  const auto entry = cutInCharaResourceCaches.find(charaId);
  if (entry != cutInCharaResourceCaches.end())
    entry->second.cutInTex = operation->GetAsset<engine::Texture>();
}

const CutInLoader::CutInCardResource* CutInLoader::GetCutInCharaResource(int charaId) const {
  const auto entry = cutInCharaResourceCaches.find(charaId);
  return entry == cutInCharaResourceCaches.end() ? nullptr : &entry->second;
}

const CutInLoader::CutInCardResource* CutInLoader::GetCutInCardResource(std::string_view cardCode,
                                                                        int imageId) const {
  const auto entry = cutInCardResourceCaches.find(CacheKey(cardCode, imageId));
  return entry == cutInCardResourceCaches.end() ? nullptr : &entry->second;
}

}  // namespace TAVRO::Common::Card

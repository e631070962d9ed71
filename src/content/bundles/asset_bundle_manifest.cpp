#include "content/bundles/asset_bundle_manifest.h"

#include "core/crypt/triple_des.h"
#include "engine/base/settings.h"
#include "engine/reflect/json.h"

namespace AssetBundles {

std::shared_ptr<const AssetBundleManifest> AssetBundleManifest::Load(std::string_view bytes) {
  try {
    const std::string passphrase = engine::Settings::Get(kManifestPassphrase);
    const std::string json = Crypt::TripleDES::Decrypt(passphrase, bytes);
    ManifestRecord record;
    engine::FromJsonOverwrite(json, record);
    auto manifest = std::make_shared<AssetBundleManifest>();
    // Names beyond the entries are dropped.
    const size_t count = std::min(record.keys.size(), record.values.size());
    for (size_t i = 0; i < count; ++i) {
      const auto [at, isNew] = manifest->allAsets.try_emplace(record.keys[i], i);
      if (!isNew || record.keys[i].empty()) return nullptr;
      manifest->datas_.push_back(std::move(record.values[i]));
      manifest->datas_.back().assetbundleName = record.keys[i];
    }
    return manifest;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const Data& data : datas_) names.push_back(data.assetbundleName);
  return names;
}

const AssetBundleManifest::Data* AssetBundleManifest::Find(const std::string& name) const {
  const auto found = allAsets.find(name);
  return found == allAsets.end() ? nullptr : &datas_[found->second];
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& name) const {
  const Data* data = Find(name);
  return data ? data->dependencies : std::vector<std::string>();
}

engine::Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
  return engine::Hash128::Parse(GetAssetBundleHashString(name)).value_or(engine::Hash128());
}

std::string AssetBundleManifest::GetAssetBundleHashString(const std::string& name) const {
  const Data* data = Find(name);
  return data ? data->hash : "";
}

int64_t AssetBundleManifest::GetAssetBundleSize(const std::string& name) const {
  const Data* data = Find(name);
  return data ? data->fileSize : -1;
}

}  // namespace AssetBundles

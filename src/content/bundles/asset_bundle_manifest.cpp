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
    // Paired by place: names beyond the entries are dropped, while an entry beyond the names has
    // no name and fails the build. A name that is not a text (null) has already failed the parse.
    if (record.values.size() > record.keys.size()) return nullptr;
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (size_t i = 0; i < record.values.size(); ++i) {
      const auto [at, isNew] = manifest->allAsets.try_emplace(record.keys[i], i);
      if (!isNew) return nullptr;
      manifest->names_.push_back(record.keys[i]);
      manifest->datas_.push_back(std::move(record.values[i]));
    }
    return manifest;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const { return names_; }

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

}  // namespace AssetBundles

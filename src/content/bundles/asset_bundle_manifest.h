#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/catalogue_records.h"
#include "engine/bundle/hash128.h"

namespace AssetBundles {

/// What the content server says of every bundle: its hash, size and dependencies. Read-only once
/// built, so a worker may read it while the main thread keeps it.
class AssetBundleManifest {
 public:
  using Data = ManifestRecord::Data;

  /// Nothing for bytes that do not decipher, decode or parse, or that name a bundle twice.
  static std::shared_ptr<const AssetBundleManifest> Load(std::string_view bytes);

  std::vector<std::string> GetAllAssetBundles() const;
  const std::vector<Data>& GetAllAssetDatas() const { return datas_; }
  /// Empty for a bundle that is not listed.
  std::vector<std::string> GetAllDependencies(const std::string& name) const;
  /// The invalid hash for a bundle that is not listed, so that it is always fetched.
  engine::Hash128 GetAssetBundleHash(const std::string& name) const;
  std::string GetAssetBundleHashString(const std::string& name) const;
  const Data* Find(const std::string& name) const;

 private:
  std::vector<std::string> names_;  // The keys, in stored order.
  std::vector<Data> datas_;         // In the order of the keys, each as stored.
  std::map<std::string, size_t> allAsets;
};

}  // namespace AssetBundles

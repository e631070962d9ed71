#pragma once

#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_manifest.h"
#include "content/bundles/operation.h"
#include "core/behaviour/behaviour_singleton.h"

namespace AssetBundles {

/// Fetches, caches and opens content bundles. A load queues the bundle's direct dependencies and
/// then the bundle, at most kDownloadCountMax transfers run and one starts per frame, and each
/// opened bundle is kept under the tag of the load that opened it until it is unloaded. There are
/// no reference counts: unloading closes exactly the bundles named.
///
/// Bundle names come from the server, so a name that is absolute, climbs with ".." or holds a
/// backslash fails to load and is never made into a path.
class Manager : public BehaviourSingleton<Manager> {
 public:
  static constexpr int kDownloadCountMax = 3;
  static constexpr std::string_view kObjectName = "AssetBundleManager";

  struct LoadedAssetData {
    std::string Tag;
    Ref<engine::Bundle> Asset;
  };

  struct DownloadData {
    std::string tag;
    std::string assetbundleName;
    Ref<WWW> www;
  };

  /// While set, the manager and its requests trace their work to the crash log.
  static inline bool IsEnableCrashlyticsLog = false;
  static void Trace(std::string_view text);

  /// The cache folder, ending in a separator.
  static std::string AssetSavePath();
  /// The server's bundle folder, ending in "/".
  static std::string ServerUrl();

  static bool IsExistManifest() { return Instance()->assetBundleManifest != nullptr; }
  static std::shared_ptr<const AssetBundleManifest> Manifest() {
    return Instance()->assetBundleManifest;
  }
  static void SetManifest(std::shared_ptr<const AssetBundleManifest> manifest);
  /// Nothing without a manifest.
  static std::optional<std::vector<AssetBundleManifest::Data>> AllDatas();
  /// The bundles in whose name the pattern matches anywhere, in manifest order.
  static std::vector<std::string> GetAssetNames(const std::string& pattern);
  static int GetAllSize();

  static bool IsExistFile(const std::string& assetbundleName);
  /// Empty unless the bundle and, with a manifest, each of its direct dependencies are open.
  static Ref<engine::Bundle> GetLoadedAssetbundle(const std::string& assetbundleName);

  static bool IsExistQueue(const Ref<WWW>& www);
  /// Forgets the queue; the requests run on and still record their bundles.
  static void ResetQueue();
  /// Cancels the first waiting entry of that name; a running one is left alone.
  static void ClearQueue(const std::string& assetbundleName);

  static Ref<LoadManifestOperation> DownloadManifest();
  /// Fetches the bundle and its dependency tree into the cache without opening them.
  static Ref<Operation> DownloadAsset(const std::string& assetbundleName);
  /// Without an asset name it ends once the bundle is open. `bLoadOnly` changes nothing.
  static Ref<Operation> LoadAsset(const std::string& assetbundleName, const std::string& assetName,
                                  const std::type_info* type = nullptr, std::string tag = {},
                                  bool bLoadOnly = false);
  template <class T>
  static Ref<Operation> LoadAsset(const std::string& assetbundleName, const std::string& assetName,
                                  std::string tag = {}) {
    return LoadAsset(assetbundleName, assetName, &typeid(T), std::move(tag));
  }

  static bool IsNeedDownload(const std::string& assetbundleName);
  /// Reads only the manifest and the cache, so a worker may ask.
  static bool IsNeedDownloadThreadSafe(const std::string& assetbundleName);

  static void UnloadAssetAll(bool bUnloadAllLoadedObjects);
  static void UnloadAsset(const std::string& assetbundleName, bool bUnloadAllLoadedObjects);
  static void UnloadAssetByTag(const std::string& tag);
  static void UnloadAssetByTagWithout(const std::string& tag);

  /// Deletes the cache files, except those whose path an exclude pattern matches anywhere.
  static Step DeleteCache(std::optional<std::vector<std::string>> excludes = std::nullopt);

  /// Queues the bundle unless it is open; joins an entry of that name. Empty when it is open.
  static OptionalRef<WWW> _AddQueue(const std::string& assetbundleName, const std::string& tag);

 protected:
  void OnDestroy() override;

 private:
  struct ThreadArgs {
    Path path;
    std::optional<std::vector<std::string>> excludes;
  };

  void StartLoop();
  Step RunDownloads();
  Step DownloadStep(DownloadData entry);
  DownloadData* FindQueued(const std::string& name);
  bool IsRunning(const Ref<WWW>& www) const;
  Ref<Operation> DownloadTree(const std::string& name, std::set<std::string>& ancestors);
  static bool NeedsDownload(const AssetBundleManifest& manifest, const std::string& name,
                            bool threadSafe, std::set<std::string>& ancestors);
  static void DeleteFiles(const ThreadArgs& args);

  std::shared_ptr<const AssetBundleManifest> assetBundleManifest;
  // The same, for workers, which may not make the instance. Replaced only on the main thread and
  // never while a worker asks.
  static inline std::shared_ptr<const AssetBundleManifest> sharedManifest_;
  // Made on first use and forgotten with the instance, so that one made anew over another data
  // folder does not look in the old one.
  static inline std::string _assetSavePath;
  std::map<std::string, LoadedAssetData> loadedAssetBundles;
  std::vector<DownloadData> downloadQueue;
  std::vector<Ref<WWW>> running_;
  Coroutine downloadProc;
  std::atomic<bool> bAssetDeleting = false;
};

}  // namespace AssetBundles

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_error.h"
#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/texture.h"

namespace engine {
class RawImage;
}

namespace OrbisUtil {

/// The server's loose pictures (banners, icons, event art) by path. A picture comes from memory,
/// from the file cache while its sidecar matches the asset list, or from the server. At most
/// kDownloadCountMax loads run and one starts per frame; a load of a queued path joins it.
///
/// Cached files are enciphered. Paths come from the server, so one that is absolute or climbs with
/// ".." loads nothing.
class GeneralImageManager : public BehaviourSingleton<GeneralImageManager> {
 public:
  NESTED_ENUM(LoadType, LoadOrDownload = 0, LoadOnly = 1, DownloadOnly = 2)

  using Finished = Action<Ref<Texture>>;
  using Failed = Action<AssetBundles::AssetBundleError>;

  static constexpr int kDownloadCountMax = 3;

  struct LoadedCache {
    std::string filePath;
    std::string tag;
    OptionalRef<Texture> texture;
  };

  static void Load(const std::string& filePath, Finished finished = {},
                   LoadType loadType = LoadType::LoadOrDownload, std::string tag = {},
                   bool bHighPriority = false, Failed failed = {});
  /// Shows the picture in `image` once it is there.
  static void Load(const std::string& filePath, const Ref<engine::RawImage>& image,
                   LoadType loadType = LoadType::LoadOrDownload, std::string tag = {},
                   bool bHighPriority = false);
  /// Fills the file cache only; finishes with none.
  static void Download(const std::string& filePath, Finished finished = {}, Failed failed = {},
                       bool bHighPriority = false);

  static void ClearCache(LoadedCache& cache);
  static void ClearCacheByTag(const std::string& tag);
  static void ClearCacheByTagWithout(const std::string& tag);
  static Step ClearCacheAll();
  static Step ClearCacheWithout(std::vector<Ref<Texture>> keep);
  /// Waits until no load runs, then empties the queue.
  static Step ClearQueue();
  /// Keeps the first entry, which may be running.
  static void ClearQueueWithTag(const std::string& tag);
  static Step DeleteCache(std::optional<std::vector<std::string>> excludes = std::nullopt);

  static bool IsExistFile(const std::string& filePath);
  static bool IsNeedDownload(const std::string& filePath);
  static bool IsInMemory(const std::string& filePath);

  static std::string SavePath();
  static std::string ServerUrl();
  static std::string Version() { return Instance()->_version; }
  static void SetVersion(std::string_view version);

  /// The server's URL of a path, and its key in the asset list.
  static std::string UrlOf(const std::string& filePath);
  static std::string AssetListKeyOf(const std::string& filePath);
  static Path CacheFileOf(const std::string& filePath);
  static Path SidecarOf(const std::string& filePath);
  /// The picture's cached file, deciphered. Throws when it is missing or does not decipher.
  static std::string DecipherCacheFile(const std::string& filePath);

 private:
  struct LoadData {
    std::string filePath;
    LoadType loadType;
    std::string tag;
    std::vector<Finished> onFinishedEvent;
    std::vector<Failed> onErrorEvent;
  };
  using Entry = std::shared_ptr<LoadData>;

  void Join(const Entry& entry, Finished finished, Failed failed);
  Entry FindQueued(const std::string& filePath);
  void StartLoop();
  Step RunLoads();
  Step LoadStep(Entry entry);
  StepOf<Ref<Texture>> DownloadPicture(Entry entry);
  StepOf<Ref<Texture>> ReadPicture(Entry entry);
  void Remember(const Entry& entry, const Ref<Texture>& texture);
  void Finish(const Entry& entry, const Ref<Texture>& texture);
  static void DropCached(const std::function<bool(const LoadedCache&)>& matches);
  static void OnError(const Entry& entry, AssetBundles::AssetBundleError error);

  std::string _savePath;  // Made on first use.
  std::string _version = "0";
  std::vector<Entry> queue;
  std::vector<Entry> running_;
  std::map<std::string, LoadedCache> cache;
  Coroutine loop_;
  bool bCacheDeleting = false;
};

}  // namespace OrbisUtil

namespace TAVRO {
using OrbisUtil::GeneralImageManager;
}  // namespace TAVRO

/*
 * Fetches bundles from the content server, keeps the loaded ones by name and tells which cached
 * files are out of date, all according to the manifest. Downloads and loads put requests in one
 * queue, dependencies first, and a loop that runs every frame starts them up to a limit. An entry
 * stays queued while it runs, so later callers share its request; when it ends, its bundle moves
 * to the loaded table. Except for fetching the manifest itself, downloading and loading need
 * SetManifest to have been called first.
 */
#include "content/bundles/manager.h"

#include <filesystem>

#include "content/bundles/utility.h"
#include "core/crypt/md5.h"
#include "core/scene/restart.h"
#include "engine/step/background.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"

namespace AssetBundles {
namespace {

// A backslash climbs on a platform that reads it as a separator.
bool IsSafeName(const std::string& name) {
  return engine::IsSafeRelativePath(name) && name.find('\\') == std::string::npos;
}

Path CacheFileOf(const std::string& name) { return Path(Manager::AssetSavePath() + name); }

}  // namespace

COMPONENT(Manager)

void Manager::Trace(std::string_view text) {
  if (IsEnableCrashlyticsLog) TAVRO::Util::Ad::Event::Manager::CrashlyticsLog(text);
}

std::string Manager::AssetSavePath() {
  if (_assetSavePath.empty()) {
    CreateInstance();  // Which forgets the folder when it goes.
    // The closing slash is needed, since CacheFileOf appends the bundle name directly.
    _assetSavePath = (engine::DataDir() / Crypt::MD5::Hash("assetbundle")).string() + "/";
  }
  return _assetSavePath;
}

std::string Manager::ServerUrl() {
  return TAVRO::Network::ServerConfig::AssetUrl() + std::string(Utility::GetPlatformName()) + "/";
}

void Manager::OnDestroy() {
  // Both are static and would otherwise outlive the instance.
  sharedManifest_ = nullptr;
  _assetSavePath.clear();
  BehaviourSingleton::OnDestroy();
}

void Manager::SetManifest(std::shared_ptr<const AssetBundleManifest> manifest) {
  AssetSavePath();  // Workers read it once there is a manifest, so it is made here first.
  // Copied here before the move below; the other way round, the workers would get an empty
  // pointer.
  sharedManifest_ = manifest;
  Instance()->assetBundleManifest = std::move(manifest);
}

// No value means there is no manifest yet, which differs from an empty list.
std::optional<std::vector<AssetBundleManifest::Data>> Manager::AllDatas() {
  const auto manifest = Manifest();
  if (!manifest) return std::nullopt;
  return manifest->GetAllAssetDatas();
}

std::vector<std::string> Manager::GetAssetNames(const std::string& pattern) {
  std::vector<std::string> names;
  const auto manifest = Manifest();
  if (!manifest) return names;
  // The pattern may match anywhere in a name, so "ui" also finds "menu/ui_top"; anchor it to match
  // whole names. A malformed pattern throws std::regex_error.
  const std::regex expression(pattern);
  for (const std::string& name : manifest->GetAllAssetBundles()) {
    if (std::regex_search(name, expression)) names.push_back(name);
  }
  return names;
}

int Manager::GetAllSize() {
  int64_t total = 0;
  if (const auto manifest = Manifest()) {
    for (const auto& data : manifest->GetAllAssetDatas()) total += data.fileSize;
  }
  return static_cast<int>(total);  // A 32-bit sum, wrapping as such.
}

// A name that fails the check, or a file system error, counts as not existing; nothing is thrown
// for the error.
bool Manager::IsExistFile(const std::string& assetbundleName) {
  std::error_code ignored;
  return IsSafeName(assetbundleName) &&
         std::filesystem::exists(CacheFileOf(assetbundleName), ignored);
}

// Requests may finish in any order, so a bundle can be in the table before those it depends on. If
// A needs B and only A has arrived, this returns nothing until B is there too. Without a manifest
// the dependencies are not checked.
Ref<engine::Bundle> Manager::GetLoadedAssetbundle(const std::string& assetbundleName) {
  Manager& self = *Instance();
  const auto found = self.loadedAssetBundles.find(assetbundleName);
  if (found == self.loadedAssetBundles.end() || !found->second.Asset) return nullptr;
  if (self.assetBundleManifest) {
    for (const std::string& name : self.assetBundleManifest->GetAllDependencies(assetbundleName)) {
      const auto dependency = self.loadedAssetBundles.find(name);
      if (dependency == self.loadedAssetBundles.end() || !dependency->second.Asset) return nullptr;
    }
  }
  return found->second.Asset;
}

bool Manager::IsExistQueue(const Ref<WWW>& www) {
  if (!www) return false;
  return std::ranges::any_of(Instance()->downloadQueue,
                             [&](const DownloadData& entry) { return entry.www == www; });
}

// Forgets the entries without cancelling them. A request already started runs on, and its bundle
// still enters the loaded table when it ends.
void Manager::ResetQueue() {
  Instance()->downloadQueue.clear();
  Instance()->running_.clear();
}

void Manager::ClearQueue(const std::string& assetbundleName) {
  Manager& self = *Instance();
  // Only a request that has not started is withdrawn; a running one is left to finish.
  const auto found = std::ranges::find_if(self.downloadQueue, [&](const DownloadData& entry) {
    return entry.assetbundleName == assetbundleName && !self.IsRunning(entry.www);
  });
  if (found == self.downloadQueue.end()) return;
  // Cancelled as well as erased, because operations handed out earlier still hold the request.
  found->www->Cancel();
  self.downloadQueue.erase(found);
}

// The pointer leads into the queue, so use it before the queue next changes.
Manager::DownloadData* Manager::FindQueued(const std::string& name) {
  const auto found = std::ranges::find(downloadQueue, name, &DownloadData::assetbundleName);
  return found == downloadQueue.end() ? nullptr : &*found;
}

bool Manager::IsRunning(const Ref<WWW>& www) const { return std::ranges::count(running_, www) > 0; }

// Gives nothing for a bundle already loaded, and the existing request for one already queued. In
// that case the first tag stays: queued under "a" and asked for again under "b", the bundle is
// still filed under "a".
OptionalRef<WWW> Manager::_AddQueue(const std::string& assetbundleName, const std::string& tag) {
  Manager& self = *Instance();
  if (self.loadedAssetBundles.contains(assetbundleName)) return nullptr;
  if (DownloadData* queued = self.FindQueued(assetbundleName)) return queued->www;
  const auto& manifest = self.assetBundleManifest;
  const Hash128 hash = manifest ? manifest->GetAssetBundleHash(assetbundleName) : Hash128();
  const Ref<WWW> www = WWW::LoadFromCacheOrDownload(ServerUrl() + assetbundleName,
                                                    CacheFileOf(assetbundleName), hash);
  self.downloadQueue.push_back({tag, assetbundleName, www});
  return www;
}

// The manifest's request does not go through the queue, so it takes no place in the limit on
// running downloads.
Ref<LoadManifestOperation> Manager::DownloadManifest() {
  Instance()->StartLoop();
  return New<LoadManifestOperation>(WWW::DownloadOnly(ServerUrl() + ManifestName()));
}

Ref<Operation> Manager::DownloadAsset(const std::string& assetbundleName) {
  std::set<std::string> ancestors;
  return Instance()->DownloadTree(assetbundleName, ancestors);
}

// Queues depth first: if A needs B and B needs C, the order is C, B, A. The returned operation
// follows only the named bundle, since those of its dependencies are dropped.
Ref<Operation> Manager::DownloadTree(const std::string& name, std::set<std::string>& ancestors) {
  if (!assetBundleManifest) {
    Trace("[AssetBundles.Manager.DownloadAsset] assetBundleManifest==null");
    return New<LoadOperationError>(AssetBundleError::ManifestNotFound);
  }
  if (!IsSafeName(name)) return New<LoadOperationError>(AssetBundleError::LoadFailed);
  StartLoop();
  // A cycle of dependencies would recurse for ever: a bundle already on the way here is skipped.
  ancestors.insert(name);
  for (const std::string& dependency : assetBundleManifest->GetAllDependencies(name)) {
    if (!ancestors.contains(dependency)) (void)DownloadTree(dependency, ancestors);
  }
  // The set holds only the path down to this bundle, not everything visited. If B and C both need
  // D, D is reached twice, and the second visit finds it in the queue.
  ancestors.erase(name);
  Trace(fmt::format("[AssetBundles.Manager.DownloadAsset] download name={}", name));
  if (DownloadData* queued = FindQueued(name)) return New<DownloadOperation>(queued->www);
  const Ref<WWW> www = WWW::Download(ServerUrl() + name, CacheFileOf(name),
                                     assetBundleManifest->GetAssetBundleHash(name));
  downloadQueue.push_back({"", name, www});
  return New<DownloadOperation>(www);
}

Ref<Operation> Manager::LoadAsset(const std::string& assetbundleName, const std::string& assetName,
                                  const std::type_info* type, std::string tag, bool /*bLoadOnly*/) {
  Manager& self = *Instance();
  if (!self.assetBundleManifest) return New<LoadOperationError>(AssetBundleError::ManifestNotFound);
  const std::vector<std::string> dependencies =
      self.assetBundleManifest->GetAllDependencies(assetbundleName);
  // Every name is checked before the first is queued, so a refused load leaves the queue as it
  // was.
  if (!IsSafeName(assetbundleName) || !std::ranges::all_of(dependencies, IsSafeName)) {
    return New<LoadOperationError>(AssetBundleError::LoadFailed);
  }
  self.StartLoop();
  std::vector<Ref<WWW>> requests;
  for (const std::string& name : dependencies) {
    // A dependency already in memory gives no request, so the operation has nothing to wait for
    // there.
    if (const Ref<WWW> www = _AddQueue(name, tag)) requests.push_back(www);
  }
  // May be empty too, when the bundle itself is already loaded.
  const OptionalRef<WWW> www = _AddQueue(assetbundleName, tag);
  return New<LoadAssetOperation>(www, std::move(requests), assetbundleName, assetName,
                                 std::move(tag), type);
}

bool Manager::IsNeedDownload(const std::string& assetbundleName) {
  Manager& self = *Instance();
  // Without a manifest nothing can be compared, and the answer is no.
  if (!self.assetBundleManifest) return false;
  self.StartLoop();
  std::set<std::string> ancestors;
  return NeedsDownload(*self.assetBundleManifest, assetbundleName, false, ancestors);
}

bool Manager::IsNeedDownloadThreadSafe(const std::string& assetbundleName) {
  // Instance() would make an object, which only the main thread may do; the caller made it.
  const auto manifest = sharedManifest_;
  if (!manifest) return false;
  std::set<std::string> ancestors;
  return NeedsDownload(*manifest, assetbundleName, true, ancestors);
}

bool Manager::NeedsDownload(const AssetBundleManifest& manifest, const std::string& name,
                            bool threadSafe, std::set<std::string>& ancestors) {
  if (!IsSafeName(name)) return false;
  ancestors.insert(name);  // As in DownloadTree, a cycle ends.
  for (const std::string& dependency : manifest.GetAllDependencies(name)) {
    if (!ancestors.contains(dependency) &&
        NeedsDownload(manifest, dependency, threadSafe, ancestors)) {
      // One outdated dependency decides for the whole tree. The names left in the set do no harm,
      // as every caller up the chain returns true as well.
      return true;
    }
  }
  ancestors.erase(name);
  if (threadSafe) {
    return WWW::IsNeedDownload(CacheFileOf(name), manifest.GetAssetBundleHashString(name));
  }
  return WWW::IsNeedDownload(CacheFileOf(name), manifest.GetAssetBundleHash(name));
}

void Manager::UnloadAssetAll(bool bUnloadAllLoadedObjects) {
  // The table is emptied before the first bundle is unloaded.
  for (auto& [name, data] : std::exchange(Instance()->loadedAssetBundles, {})) {
    if (data.Asset) data.Asset->Unload(bUnloadAllLoadedObjects);
  }
}

void Manager::UnloadAsset(const std::string& assetbundleName, bool bUnloadAllLoadedObjects) {
  auto& loaded = Instance()->loadedAssetBundles;
  const auto found = loaded.find(assetbundleName);
  if (found == loaded.end()) return;
  if (found->second.Asset) found->second.Asset->Unload(bUnloadAllLoadedObjects);
  loaded.erase(found);
}

void Manager::UnloadAssetByTag(const std::string& tag) {
  // Collected first, because UnloadAsset erases from the table, which would invalidate the
  // iterator of a loop over it.
  std::vector<std::string> names;
  for (const auto& [name, data] : Instance()->loadedAssetBundles) {
    if (data.Tag == tag) names.push_back(name);
  }
  for (const std::string& name : names) UnloadAsset(name, false);
}

void Manager::UnloadAssetByTagWithout(const std::string& tag) {
  std::vector<std::string> names;
  for (const auto& [name, data] : Instance()->loadedAssetBundles) {
    // Bundles loaded without a tag go too, unless the given tag is empty.
    if (data.Tag != tag) names.push_back(name);
  }
  for (const std::string& name : names) UnloadAsset(name, false);
}

void Manager::StartLoop() {
  // Called whenever work may be queued; the test keeps it to a single loop.
  if (!downloadProc.IsRunning()) downloadProc = StartCoroutine(RunDownloads());
}

// Starts at most one request per frame, so three waiting entries need three frames even when the
// limit has room for them all.
Step Manager::RunDownloads() {
  while (true) {
    if (!downloadQueue.empty() && running_.size() < kDownloadCountMax) {
      const auto next = std::ranges::find_if(
          downloadQueue, [this](const DownloadData& entry) { return !IsRunning(entry.www); });
      if (next != downloadQueue.end()) {
        // Marked as running before its step starts, so that the next search passes over it and the
        // step finds the mark to remove when it ends.
        running_.push_back(next->www);
        StartCoroutine(DownloadStep(*next));
      }
    }
    co_await NextFrame();
  }
}

// Takes the entry by value, because the queue may change or be cleared during the wait.
Step Manager::DownloadStep(DownloadData entry) {
  co_await entry.www;
  // A failed request, or one that yields no bundle, only leaves the queue. There is no wait
  // between here and the end, so _AddQueue never finds a loaded bundle missing from both queue and
  // table.
  if (entry.www->Error() == AssetBundleError::None && entry.www->assetBundle()) {
    loadedAssetBundles[entry.assetbundleName] = {entry.tag, entry.www->assetBundle()};
  }
  entry.www->Dispose();
  std::erase_if(downloadQueue, [&](const DownloadData& queued) { return queued.www == entry.www; });
  std::erase(running_, entry.www);
}

Step Manager::DeleteCache(std::optional<std::vector<std::string>> excludes) {
  Manager& self = *Instance();
  // The exchange returns the earlier value, so a call made during a deletion ends at once, without
  // waiting for the files to go.
  if (self.bAssetDeleting.exchange(true)) co_return;
  const Ref<Manager> keep = Instance();
  // The folder is read here on the main thread and handed over, since AssetSavePath may create the
  // manager.
  co_await InBackground(
      [args = ThreadArgs{AssetSavePath(), std::move(excludes)}] { DeleteFiles(args); });
  // Cleared in the first frame that sees the worker done, not by the worker: a worker may touch
  // no engine object, and the manager is one.
  keep->bAssetDeleting = false;
}

void Manager::DeleteFiles(const ThreadArgs& args) {
  std::error_code failure;
  if (!std::filesystem::is_directory(args.path, failure)) return;
  std::vector<std::regex> patterns;
  for (const std::string& pattern : args.excludes.value_or(std::vector<std::string>())) {
    // All patterns are compiled before the first removal, so a malformed one throws while the
    // cache is still whole.
    patterns.emplace_back(pattern);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(args.path, failure)) {
    if (!entry.is_regular_file(failure)) continue;
    const std::string path = entry.path().string();
    // Matched against the full path, not just the bundle name, so a pattern that fits the folder
    // part keeps every file.
    const bool isKept = std::ranges::any_of(
        patterns, [&](const std::regex& pattern) { return std::regex_search(path, pattern); });
    // Only regular files are removed; the folders stay. Without patterns every such file goes.
    if (!isKept) std::filesystem::remove(entry.path(), failure);
  }
}

RESET_ON_RESTART(BundleCrashlyticsLog, [] { Manager::IsEnableCrashlyticsLog = false; })
RESET_ON_RESTART(Bundles, [] { Manager::UnloadAssetAll(false); })

}  // namespace AssetBundles

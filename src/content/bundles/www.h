#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "content/bundles/asset_bundle_error.h"
#include "core/prelude.h"
#include "engine/bundle/bundle.h"
#include "engine/bundle/hash128.h"
#include "engine/http/web_request.h"

namespace AssetBundles {

/// One content transfer: a bundle fetched into its cache file and opened, or a list fetched into
/// memory. Await it, or poll it once per frame, until it stops; then read Error.
///
/// A cache file counts as current only while its sidecar (the file's path + ".hash") holds the
/// expected hash. The sidecar goes before a transfer starts and comes back only after a whole 2xx
/// body is stored, so a cut, refused or failed transfer never leaves a file marked current; a
/// current file that does not open loses its sidecar, so the next load fetches it again.
class WWW : public Waitable {
 public:
  NESTED_ENUM(WWWType, DownloadOnly = 0, LoadOrDownload = 1, DownloadAndSaveFileOnly = 2,
              LoadOnly = 3)

  /// The receive buffer of a transfer into the cache.
  static constexpr size_t kReceiveBufferSize = 131072;

  class FileDownloadHandler;

  /// Into memory: sent at once.
  static Ref<WWW> DownloadOnly(std::string url);
  /// Into the cache when it is not current; never opened. Nothing is sent before the first poll.
  static Ref<WWW> Download(std::string url, Path savePath, Hash128 hash);
  /// Into the cache when it is not current, then opened.
  static Ref<WWW> LoadFromCacheOrDownload(std::string url, Path savePath, Hash128 hash);
  /// Opens the cache file; never sends.
  static Ref<WWW> Load(Path savePath, Hash128 hash);

  bool KeepWaiting() override;
  void Cancel();
  void Dispose();

  bool isDone() const { return isDone_; }
  AssetBundleError Error() const { return error; }
  WWWType Type() const { return type; }
  const std::string& url() const { return _url; }
  const Path& SavePath() const { return savePath; }
  /// Once the cache file has been opened; empty when it did not open.
  Ref<engine::Bundle> assetBundle() const;
  /// The body of a finished in-memory transfer.
  const std::string* bytes() const;

  bool IsNeedDownload() const { return IsNeedDownload(savePath, hash); }
  static bool IsNeedDownload(const Path& savePath, Hash128 hash);
  /// Reads files only, so any thread may ask.
  static bool IsNeedDownload(const Path& savePath, const std::string& hash);

  static Path SidecarOf(const Path& savePath);

  /// Use the factories.
  WWW(WWWType type, std::string url, Path savePath, Hash128 hash);

 private:
  void Stop(AssetBundleError error);
  bool UpdateDownload();
  bool UpdateLoadOrDownload();
  bool StartDownload();
  void StartOpen();
  void TraceCachedFile() const;

  WWWType type;
  std::string _url;
  Path savePath;
  Hash128 hash;
  bool isDone_ = false;
  AssetBundleError error = AssetBundleError::None;
  std::unique_ptr<engine::WebRequest> www;
  std::shared_ptr<FileDownloadHandler> handler;
  OptionalRef<engine::BundleOpenRequest> assetBundleRequest;
  int state = 0;   // 0 before the first poll, 1 downloading, 2 opening.
  float time = 0;  // Since the progress last changed.
  float prevProgress = 0;
  int64_t lastPolledFrame_ = -1;
};

}  // namespace AssetBundles

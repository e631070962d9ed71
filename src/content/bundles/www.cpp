#include "content/bundles/www.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "content/bundles/manager.h"
#include "net/network_manager.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"

namespace AssetBundles {

using TAVRO::Network::NetworkManager;
using TAVRO::Network::ServerConfig;

/// Streams a reply body into a cache file through a buffer, on the network thread, and marks the
/// file current only once the whole body is stored.
class WWW::FileDownloadHandler : public engine::DownloadHandler {
 public:
  FileDownloadHandler(Path path, Hash128 hash) : path(std::move(path)), hash(hash) {
    // The sidecar goes first: a file replaced under an older sidecar that happened to hold the
    // expected hash (a hash the manifest had before) would be opened as current when its own
    // sidecar could not be written.
    std::error_code ignored;
    std::filesystem::remove(SidecarOf(this->path), ignored);
    try {
      fs.emplace(this->path);
      bOpen = true;
      buffer.reserve(kReceiveBufferSize);
    } catch (const FileError&) {
      // Counted as a full disk: the transfer would otherwise end as a success with nothing stored,
      // and a movie or a background download would report a file that is not there.
      isDiskFull = true;
    }
  }
  ~FileDownloadHandler() override { Close(); }

  void ReceiveData(std::string_view chunk) override {
    const std::lock_guard lock(mutex);
    if (!fs) return;
    buffer += chunk;
    if (buffer.size() >= kReceiveBufferSize) Flush();
  }

  void CompleteContent() override {
    const std::lock_guard lock(mutex);
    if (!fs) return;
    Flush();
    try {
      if (!isDiskFull) fs->Commit();
    } catch (const FileError&) {
      isDiskFull = true;
    }
    fs.reset();
    bOpen = false;
    if (isDiskFull || !hash.isValid()) return;
    try {
      WriteFile(SidecarOf(path), hash.ToString());
    } catch (const FileError&) {
      isDiskFull = true;
    }
  }

  /// Drops an unfinished file, which then never replaces the one before it. A movie's ".h" sidecar
  /// is its caller's and outlives a failed transfer (the share fetches a movie by a mark of its
  /// own, and a movie whose file went is fetched under the sidecar it left): a cut file kept in
  /// its place would count as current, and that movie would never play.
  void Close() {
    const std::lock_guard lock(mutex);
    fs.reset();
    bOpen = false;
  }

  bool IsDiskFull() const { return isDiskFull; }

 private:
  // Call with the mutex held.
  void Flush() {
    if (isDiskFull || buffer.empty()) return;
    try {
      fs->Append(buffer);
    } catch (const FileError&) {
      isDiskFull = true;
    }
    buffer.clear();
  }

  const Path path;
  const Hash128 hash;
  std::mutex mutex;
  std::optional<FileWriter> fs;
  std::string buffer;
  std::atomic<bool> bOpen = false;
  std::atomic<bool> isDiskFull = false;
};

namespace {

void Trace(std::string_view text) { Manager::Trace(text); }

std::string WithVersion(const std::string& url) { return url + "?_v=" + ServerConfig::Version(); }

}  // namespace

WWW::WWW(WWWType type, std::string url, Path savePath, Hash128 hash)
    : type(type), _url(std::move(url)), savePath(std::move(savePath)), hash(hash) {}

Ref<WWW> WWW::DownloadOnly(std::string url) {
  Ref<WWW> request = New<WWW>(WWWType::DownloadOnly, std::move(url), Path(), Hash128());
  request->www = engine::WebRequest::Get(WithVersion(request->_url));
  request->www->Send();
  return request;
}

Ref<WWW> WWW::Download(std::string url, Path savePath, Hash128 hash) {
  return New<WWW>(WWWType::DownloadAndSaveFileOnly, std::move(url), std::move(savePath), hash);
}

Ref<WWW> WWW::LoadFromCacheOrDownload(std::string url, Path savePath, Hash128 hash) {
  return New<WWW>(WWWType::LoadOrDownload, std::move(url), std::move(savePath), hash);
}

Ref<WWW> WWW::Load(Path savePath, Hash128 hash) {
  return New<WWW>(WWWType::LoadOnly, std::string(), std::move(savePath), hash);
}

Path WWW::SidecarOf(const Path& savePath) { return Path(savePath.string() + ".hash"); }

bool WWW::KeepWaiting() {
  // Several waiters may poll one request; it moves on once a frame, or its no-progress clock
  // would run as many times too fast and cut a slow transfer early.
  if (isDone_ || lastPolledFrame_ == Time::frameCount()) return !isDone_;
  lastPolledFrame_ = Time::frameCount();
  const bool running = type == WWWType::DownloadOnly ? UpdateDownload() : UpdateLoadOrDownload();
  isDone_ = !running;
  return running;
}

void WWW::Stop(AssetBundleError outcome) {
  error = outcome;
  isDone_ = true;
}

// Stopped for good: polled on, a cancelled request that had not started would start its
// transfer, and one that had would end as DownloadFailed instead of Cancel.
void WWW::Cancel() {
  if (www) www->Abort();
  www.reset();
  Stop(AssetBundleError::Cancel);
}

void WWW::Dispose() {
  if (!www) return;
  if (handler) handler->Close();
  www.reset();
}

Ref<engine::Bundle> WWW::assetBundle() const {
  return assetBundleRequest ? assetBundleRequest->bundle() : nullptr;
}

const std::string* WWW::bytes() const { return www && www->isDone() ? &www->data() : nullptr; }

bool WWW::UpdateDownload() {
  if (!www) {
    Trace("[AssetBundles.WWW.UpdateDownload] www == null");
    error = AssetBundleError::DownloadFailed;
    return false;
  }
  if (www->isNetworkError()) {
    Trace(fmt::format("[AssetBundles.WWW.UpdateDownload] www.error={} url={}", www->error(), _url));
    error = AssetBundleError::DownloadFailed;
    return false;
  }
  if (www->isDone()) {
    Trace(fmt::format("[AssetBundles.WWW.UpdateDownload] www.isDone = {}\nresponseCode={}", _url,
                      www->responseCode()));
    if (handler && handler->IsDiskFull()) {
      Trace("[AssetBundles.WWW.UpdateDownload] disk full");
      error = AssetBundleError::FileSaveFailed;
      return false;
    }
    if (!handler) {
      Trace(fmt::format("[AssetBundles.WWW.UpdateDownload] download len={}", www->data().size()));
    }
    if (www->responseCode() / 100 != 2) error = AssetBundleError::DownloadFailed;
    return false;
  }
  time += Time::unscaledDeltaTime();
  if (const float progress = www->downloadProgress(); progress != prevProgress) {
    prevProgress = progress;
    time = 0;
  }
  // The same no-progress limit as every other exchange with the servers.
  if (time > NetworkManager::TimeoutSec) {
    Trace(fmt::format("[AssetBundles.WWW.UpdateDownload] timeout url={} progress={}", _url,
                      prevProgress));
    error = AssetBundleError::DownloadFailed;
    return false;
  }
  return true;
}

bool WWW::UpdateLoadOrDownload() {
  switch (state) {
    case 0:
      if (type != WWWType::LoadOnly && IsNeedDownload()) return StartDownload();
      if (type == WWWType::DownloadAndSaveFileOnly) {
        TraceCachedFile();
        return false;
      }
      StartOpen();
      return true;
    case 1:
      if (UpdateDownload()) return true;
      if (error != AssetBundleError::None || type != WWWType::LoadOrDownload) return false;
      StartOpen();
      return true;
    default:
      if (!assetBundleRequest) return false;
      if (assetBundleRequest->KeepWaiting()) return true;
      if (!assetBundleRequest->bundle()) {
        // The sidecar goes, so that the next load fetches the file again: kept, a damaged file
        // would fail every load for good, and the cache clear, which keeps the texts' bundle,
        // could not mend that one.
        std::error_code ignored;
        std::filesystem::remove(SidecarOf(savePath), ignored);
        error = AssetBundleError::LoadFailed;
      }
      return false;
  }
}

bool WWW::StartDownload() {
  Trace(
      fmt::format("[AssetBundles.WWW.UpdateLoadOrDownload] download needs. url={}, hash={}, "
                  "version={}",
                  _url, hash.ToString(), ServerConfig::Version()));
  std::error_code failure;
  std::filesystem::create_directories(savePath.parent_path(), failure);
  if (failure) {
    error = AssetBundleError::FileSaveFailed;
    return false;
  }
  handler = std::make_shared<FileDownloadHandler>(savePath, hash);
  www = engine::WebRequest::Get(WithVersion(_url));
  www->SetDownloadHandler(handler);
  www->Send();
  state = 1;
  return true;
}

void WWW::StartOpen() {
  assetBundleRequest = engine::Bundle::LoadFromFileAsync(savePath);
  state = 2;
}

// The birth time is read with statx: not every file system records one, and then the trace says
// so in place of the line.
void WWW::TraceCachedFile() const {
  if (!Manager::IsEnableCrashlyticsLog) return;
  struct statx status {};
  if (statx(AT_FDCWD, savePath.c_str(), 0, STATX_BTIME | STATX_SIZE, &status) != 0) {
    Trace(fmt::format("[AssetBundles.WWW.UpdateLoadOrDownload] {}", std::strerror(errno)));
    return;
  }
  if (!(status.stx_mask & STATX_BTIME)) {
    Trace("[AssetBundles.WWW.UpdateLoadOrDownload] the file system records no creation time");
    return;
  }
  const std::tm created = fmt::gmtime(static_cast<std::time_t>(status.stx_btime.tv_sec));
  Trace(
      fmt::format("[AssetBundles.WWW.UpdateLoadOrDownload] nothing download file. hash={}, "
                  "version={}, CreationTimeUtc={:%Y-%m-%d %H:%M:%S}, fileSize={}",
                  hash.ToString(), ServerConfig::Version(), created, status.stx_size));
}

bool WWW::IsNeedDownload(const Path& savePath, Hash128 hash) {
  std::error_code failure;
  if (savePath.empty() || !std::filesystem::exists(savePath, failure)) return true;
  if (!hash.isValid() || !std::filesystem::exists(SidecarOf(savePath), failure)) return true;
  const std::optional<std::string> text = ReadFile(SidecarOf(savePath));
  const std::optional<Hash128> saved = text ? Hash128::Parse(Trim(*text)) : std::nullopt;
  if (!saved) return true;
  Trace(fmt::format("[AssetBundles.WWW.IsNeedDownload] hash={} savedHash={} version={}",
                    hash.ToString(), saved->ToString(), ServerConfig::Version()));
  return *saved != hash;
}

bool WWW::IsNeedDownload(const Path& savePath, const std::string& hash) {
  std::error_code failure;
  if (savePath.empty() || !std::filesystem::exists(savePath, failure)) return true;
  if (hash.empty()) return true;
  const std::optional<std::string> text = ReadFile(SidecarOf(savePath));
  return !text || Trim(*text) != hash;
}

}  // namespace AssetBundles

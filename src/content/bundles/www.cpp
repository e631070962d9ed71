#include "content/bundles/www.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "content/bundles/manager.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"

namespace AssetBundles {

using TAVRO::Network::ServerConfig;

namespace {

/// The MD5 of bytes given piece by piece, which is what the manifest's hash is of.
class Digest {
 public:
  Digest() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr);
  }
  void Add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }
  std::optional<Hash128> Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &length);
    return Hash128::Parse(fmt::format("{:02x}", fmt::join(digest, digest + length, "")));
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

/// None when the file cannot be read.
std::optional<Hash128> DigestOfFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  Digest digest;
  std::string buffer(WWW::kReceiveBufferSize, '\0');
  while (stream.read(buffer.data(), std::ssize(buffer)) || stream.gcount() > 0) {
    digest.Add(std::string_view(buffer.data(), stream.gcount()));
  }
  return stream.bad() ? std::nullopt : digest.Finish();
}

}  // namespace

/// Streams a reply body into a cache file through a buffer, on the network thread, and marks the
/// file current only once the whole body is stored.
class WWW::FileDownloadHandler : public engine::DownloadHandler {
 public:
  FileDownloadHandler(Path path, Hash128 hash) : path(std::move(path)), hash(hash) {
    std::error_code ignored;
    std::filesystem::remove(SidecarOf(this->path), ignored);
    try {
      fs.emplace(this->path);
      bOpen = true;
      buffer.reserve(kReceiveBufferSize);
    } catch (const FileError&) {
      // A file that cannot be made is as good as a full disk: the body has nowhere to go.
      isDiskFull = true;
    }
  }
  ~FileDownloadHandler() override { Close(); }

  void ReceiveData(std::string_view chunk) override {
    const std::lock_guard lock(mutex);
    if (!fs) return;
    digest.Add(chunk);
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
    // A body that is not the expected one (cut, or an error page) must never be marked current.
    if (digest.Finish() != hash) {
      isDamaged = true;
      return;
    }
    try {
      WriteFile(SidecarOf(path), hash.ToString());
    } catch (const FileError&) {
      isDiskFull = true;
    }
  }

  /// Drops an unfinished file, which then never replaces the one before it.
  void Close() {
    const std::lock_guard lock(mutex);
    fs.reset();
    bOpen = false;
  }

  bool IsDiskFull() const { return isDiskFull; }
  bool IsDamaged() const { return isDamaged; }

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
  std::atomic<bool> isDamaged = false;
  Digest digest;
};

namespace {

void Trace(std::string_view text) { Manager::Trace(text); }

std::string WithVersion(const std::string& url) { return url + "?_v=" + ServerConfig::Version(); }

}  // namespace

WWW::WWW(WWWType type, std::string url, Path savePath, Hash128 hash, int64_t size)
    : type(type), _url(std::move(url)), savePath(std::move(savePath)), hash(hash), size(size) {}

Ref<WWW> WWW::DownloadOnly(std::string url) {
  Ref<WWW> request = New<WWW>(WWWType::DownloadOnly, std::move(url), Path(), Hash128());
  request->www = engine::WebRequest::Get(WithVersion(request->_url));
  request->www->Send();
  return request;
}

Ref<WWW> WWW::Download(std::string url, Path savePath, Hash128 hash, int64_t size) {
  return New<WWW>(WWWType::DownloadAndSaveFileOnly, std::move(url), std::move(savePath), hash,
                  size);
}

Ref<WWW> WWW::LoadFromCacheOrDownload(std::string url, Path savePath, Hash128 hash, int64_t size) {
  return New<WWW>(WWWType::LoadOrDownload, std::move(url), std::move(savePath), hash, size);
}

Ref<WWW> WWW::Load(Path savePath, Hash128 hash, int64_t size) {
  return New<WWW>(WWWType::LoadOnly, std::string(), std::move(savePath), hash, size);
}

Path WWW::SidecarOf(const Path& savePath) { return Path(savePath.string() + ".hash"); }

bool WWW::KeepWaiting() {
  // Several waiters may poll one request; it moves on once a frame.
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
    if (handler && handler->IsDamaged() && www->responseCode() / 100 == 2) {
      TAVRO::Util::Ad::Event::Manager::CrashlyticsLog(fmt::format(
          "[AssetBundles.WWW.UpdateDownload] the body is not {} url={}", hash.ToString(), _url));
      error = AssetBundleError::DownloadFailed;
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
  if (time > kTimeoutSeconds) {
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
      if (!IsCacheIntact()) {
        DropDamagedCache();
        if (type != WWWType::LoadOnly) return StartDownload();
        error = AssetBundleError::LoadFailed;
        return false;
      }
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
        // A damaged file would otherwise stay current and fail on every load.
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

bool WWW::IsCacheIntact() const {
  std::error_code missing;
  const auto stored = std::filesystem::file_size(savePath, missing);
  if (missing) return true;  // Opening it fails as it always has.
  if (size >= 0 && std::cmp_not_equal(stored, size)) return false;
  return !hash.isValid() || DigestOfFile(savePath) == hash;
}

void WWW::DropDamagedCache() const {
  TAVRO::Util::Ad::Event::Manager::CrashlyticsLog(
      fmt::format("[AssetBundles.WWW] damaged cache file dropped: {} is not {} of {} bytes",
                  savePath.string(), hash.ToString(), size));
  std::error_code ignored;
  std::filesystem::remove(savePath, ignored);
  std::filesystem::remove(SidecarOf(savePath), ignored);
}

// The file's creation time is left out: the library reads no birth time on every file system.
void WWW::TraceCachedFile() const {
  if (!Manager::IsEnableCrashlyticsLog) return;
  std::error_code failure;
  const auto size = std::filesystem::file_size(savePath, failure);
  if (failure) {
    Trace(fmt::format("[AssetBundles.WWW.UpdateLoadOrDownload] {}", failure.message()));
    return;
  }
  Trace(
      fmt::format("[AssetBundles.WWW.UpdateLoadOrDownload] nothing download file. hash={}, "
                  "version={}, fileSize={}",
                  hash.ToString(), ServerConfig::Version(), size));
}

bool WWW::IsNeedDownload(const Path& savePath, Hash128 hash) {
  std::error_code failure;
  if (savePath.empty() || !std::filesystem::exists(savePath, failure)) return true;
  if (!hash.isValid() || !std::filesystem::exists(SidecarOf(savePath), failure)) return true;
  const std::optional<std::string> text = ReadFile(SidecarOf(savePath));
  const std::optional<Hash128> saved = text ? Hash128::Parse(Trim(*text)) : std::nullopt;
  Trace(fmt::format("[AssetBundles.WWW.IsNeedDownload] hash={} savedHash={} version={}",
                    hash.ToString(), saved ? saved->ToString() : "", ServerConfig::Version()));
  return !saved || *saved != hash;
}

bool WWW::IsNeedDownload(const Path& savePath, const std::string& hash) {
  std::error_code failure;
  if (savePath.empty() || !std::filesystem::exists(savePath, failure)) return true;
  if (hash.empty()) return true;
  const std::optional<std::string> text = ReadFile(SidecarOf(savePath));
  return !text || Trim(*text) != hash;
}

}  // namespace AssetBundles

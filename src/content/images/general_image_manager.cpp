#include "content/images/general_image_manager.h"

#include <filesystem>
#include <list>
#include <mutex>
#include <regex>

#include "content/bundles/asset_list.h"
#include "core/crypt/md5.h"
#include "core/crypt/triple_des.h"
#include "engine/base/global.h"
#include "engine/base/settings.h"
#include "engine/http/url.h"
#include "engine/http/web_request.h"
#include "engine/step/background.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/network_manager.h"
#include "net/server_config.h"

namespace OrbisUtil {
namespace {

using AssetBundles::AssetBundleError;

constexpr std::string_view kServerFolder = "General_img/";
constexpr std::string_view kPng = ".png";
constexpr char kPassphrase[] = "image_passphrase";  // Names a setting.

// One cache file is read or written at a time.
std::mutex& Locker() {
  static std::mutex* locker = new std::mutex;
  return *locker;
}

std::string Passphrase() { return engine::Settings::Get(kPassphrase); }

/// A cache file's size and time of its last change, by which a deciphered copy is known to be of
/// the file as it stands.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;

  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const Path& file) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(file, failure);
  if (failure) return std::nullopt;
  const auto changed = std::filesystem::last_write_time(file, failure);
  if (failure) return std::nullopt;
  return FileStamp{size, changed};
}

/// The deciphered bytes of the cache files read or written last. A screen opened again, such as the gacha's
/// or the shop's with their banners, finds its pictures here instead of deciphering each file
/// again, which cost a banner about 5 ms of a worker that the opening waited for. A copy is used
/// only while its file keeps the stamp it had when it was read; the most recently used are kept,
/// up to kMostBytes.
class DecipheredFiles {
 public:
  static constexpr size_t kMostBytes = 8 << 20;

  std::optional<std::string> Find(const Path& file, const FileStamp& stamp) {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(kept_, file, &Kept::file);
    if (found == kept_.end()) return std::nullopt;
    if (found->stamp != stamp) {
      Drop(found);
      return std::nullopt;
    }
    kept_.splice(kept_.begin(), kept_, found);
    return found->bytes;
  }

  void Keep(const Path& file, const FileStamp& stamp, const std::string& bytes) {
    if (bytes.size() > kMostBytes) return;
    const std::lock_guard lock(mutex_);
    if (const auto found = std::ranges::find(kept_, file, &Kept::file); found != kept_.end())
      Drop(found);
    kept_.push_front({file, stamp, bytes});
    size_ += bytes.size();
    while (size_ > kMostBytes) Drop(std::prev(kept_.end()));
  }

  void Forget(const Path& file) {
    const std::lock_guard lock(mutex_);
    if (const auto found = std::ranges::find(kept_, file, &Kept::file); found != kept_.end())
      Drop(found);
  }

  void Clear() {
    const std::lock_guard lock(mutex_);
    kept_.clear();
    size_ = 0;
  }

 private:
  struct Kept {
    Path file;
    FileStamp stamp;
    std::string bytes;
  };

  void Drop(std::list<Kept>::iterator kept) {
    size_ -= kept->bytes.size();
    kept_.erase(kept);
  }

  std::mutex mutex_;
  std::list<Kept> kept_;  // The most recently used first.
  size_t size_ = 0;
};

DecipheredFiles& Deciphered() { return engine::Global<DecipheredFiles>(); }

// The sidecar goes first and comes back only after the file: a file replaced under an older sidecar
// that holds the listed hash (the list went back to a hash it had before) would be shown as
// current when its own sidecar could not be written.
bool WriteCacheFile(const Path& file, const Path& sidecar, const std::string& bytes,
                    const std::string& hash) {
  const std::lock_guard lock(Locker());
  try {
    std::error_code ignored;
    std::filesystem::remove(sidecar, ignored);
    Deciphered().Forget(file);
    WriteFile(file, Crypt::TripleDES::Encrypt(Passphrase(), bytes));
    // Kept as written: the next visit to a screen whose pictures were downloaded on the first
    // deciphered each of them again, some 5 ms of a worker for a banner that the opening waited on.
    if (const std::optional<FileStamp> stamp = StampOf(file))
      Deciphered().Keep(file, *stamp, bytes);
    if (!hash.empty()) WriteFile(sidecar, hash);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<std::string> ReadCacheFile(const Path& file) {
  const std::lock_guard lock(Locker());
  return ReadFile(file);
}

// The file's deciphered bytes; nothing for a missing file, an empty text for one that does not
// decipher. Only the reading holds the lock: deciphered under it, the gacha's banners were
// deciphered one at a time however many workers read them, and its opening waited for them.
std::optional<std::string> ReadAndDecipher(const Path& file) {
  const std::optional<FileStamp> stamp = StampOf(file);
  if (stamp) {
    if (std::optional<std::string> kept = Deciphered().Find(file, *stamp)) return kept;
  }
  const std::optional<std::string> bytes = ReadCacheFile(file);
  if (!bytes) return std::nullopt;
  try {
    std::string plain = Crypt::TripleDES::Decrypt(Passphrase(), *bytes);
    // Stamped before the read: a file replaced meanwhile has another stamp, and is read again.
    if (stamp && stamp->size == bytes->size()) Deciphered().Keep(file, *stamp, plain);
    return plain;
  } catch (const Crypt::CipherError&) {
    return std::string();
  }
}

/// A cached picture, decoded on the worker that read it: decoded on the frame thread, each banner
/// of the gacha's or the shop's list held the app's opening for 9 to 14 ms.
struct CachedPicture {
  /// Whether the file was there to read.
  bool found = false;
  /// Nothing when its bytes are no picture.
  std::optional<Bitmap> bitmap;
};

CachedPicture ReadAndDecode(const Path& file) {
  const std::optional<std::string> bytes = ReadAndDecipher(file);
  if (!bytes) return {};
  return {true, Bitmap::Decode(*bytes)};
}

void RemoveSidecar(const Path& sidecar) {
  const std::lock_guard lock(Locker());
  std::error_code ignored;
  std::filesystem::remove(sidecar, ignored);
}

/// Names come from the server (an event's code, a page's name): a backslash, which another file
/// system reads as a separator, is refused with the rest.
bool IsSafe(const std::string& filePath) {
  return engine::IsSafeRelativePath(filePath) && filePath.find('\\') == std::string::npos;
}

}  // namespace

COMPONENT(GeneralImageManager)

std::string GeneralImageManager::DecipherCacheFile(const std::string& filePath) {
  if (!IsSafe(filePath)) throw std::invalid_argument("unsafe picture path " + filePath);
  const std::optional<std::string> bytes = ReadCacheFile(CacheFileOf(filePath));
  if (!bytes) throw std::runtime_error("no cached picture " + filePath);
  return Crypt::TripleDES::Decrypt(Passphrase(), *bytes);
}

std::string GeneralImageManager::SavePath() {
  std::string& path = Instance()->_savePath;
  if (path.empty()) path = (engine::DataDir() / Crypt::MD5::Hash("general_image")).string() + "/";
  return path;
}

std::string GeneralImageManager::ServerUrl() {
  return TAVRO::Network::ServerConfig::AssetUrl() + std::string(kServerFolder);
}

void GeneralImageManager::SetVersion(std::string_view version) {
  if (!version.empty()) Instance()->_version = version;
}

std::string GeneralImageManager::UrlOf(const std::string& filePath) {
  std::vector<std::string> segments = Split(filePath, '/');
  for (std::string& segment : segments) segment = engine::EscapeUrl(segment);
  std::string url = ServerUrl() + engine::Join(segments, "/");
  if (filePath.find('.') == filePath.npos) url += kPng;
  return url + "?_v=" + Version();
}

std::string GeneralImageManager::AssetListKeyOf(const std::string& filePath) {
  std::string key = std::string(kServerFolder) + filePath;
  if (!key.ends_with(kPng)) key += kPng;
  return key;
}

Path GeneralImageManager::CacheFileOf(const std::string& filePath) {
  return Path(SavePath() + filePath);
}

Path GeneralImageManager::SidecarOf(const std::string& filePath) {
  return Path(SavePath() + filePath + ".h");
}

bool GeneralImageManager::IsExistFile(const std::string& filePath) {
  std::error_code ignored;
  return IsSafe(filePath) && std::filesystem::exists(CacheFileOf(filePath), ignored);
}

bool GeneralImageManager::IsNeedDownload(const std::string& filePath) {
  std::error_code ignored;
  if (!IsExistFile(filePath) || !std::filesystem::exists(SidecarOf(filePath), ignored)) return true;
  const std::string saved = Trim(ReadFile(SidecarOf(filePath)).value_or(""));
  return AssetList::IsNeedDownload(AssetListKeyOf(filePath), saved);
}

bool GeneralImageManager::IsInMemory(const std::string& filePath) {
  return Instance()->cache.contains(filePath);
}

GeneralImageManager::Entry GeneralImageManager::FindQueued(const std::string& filePath) {
  const auto found =
      std::ranges::find_if(queue, [&](const Entry& entry) { return entry->filePath == filePath; });
  return found == queue.end() ? nullptr : *found;
}

void GeneralImageManager::Join(const Entry& entry, Finished finished, Failed failed) {
  if (finished) entry->onFinishedEvent.push_back(std::move(finished));
  if (failed) entry->onErrorEvent.push_back(std::move(failed));
}

void GeneralImageManager::Load(const std::string& filePath, Finished finished, LoadType loadType,
                               std::string tag, bool bHighPriority, Failed failed) {
  GeneralImageManager& self = *Instance();
  Entry entry = self.FindQueued(filePath);
  const bool toSecond = bHighPriority && self.queue.size() > 1;
  if (entry) {
    entry->loadType = loadType;
    const auto at = std::ranges::find(self.queue, entry);
    if (bHighPriority && at - self.queue.begin() > 1) {
      self.queue.erase(at);
      self.queue.insert(self.queue.begin() + 1, entry);
    }
  } else {
    entry = std::make_shared<LoadData>(LoadData{filePath, loadType, std::move(tag), {}, {}});
    self.queue.insert(toSecond ? self.queue.begin() + 1 : self.queue.end(), entry);
  }
  self.Join(entry, std::move(finished), std::move(failed));
  self.StartLoop();
}

void GeneralImageManager::Load(const std::string& filePath, const Ref<engine::RawImage>& image,
                               LoadType loadType, std::string tag, bool bHighPriority) {
  Load(filePath,
       {image,
        [image](Ref<Texture> texture) {
          if (texture) image->texture = texture;
        }},
       loadType, std::move(tag), bHighPriority);
}

void GeneralImageManager::Download(const std::string& filePath, Finished finished, Failed failed,
                                   bool /*bHighPriority*/) {
  GeneralImageManager& self = *Instance();
  Entry entry = self.FindQueued(filePath);
  if (!entry) {
    entry = std::make_shared<LoadData>(LoadData{filePath, LoadType::DownloadOnly, "", {}, {}});
    self.queue.push_back(entry);
  }
  self.Join(entry, std::move(finished), std::move(failed));
  self.StartLoop();
}

void GeneralImageManager::StartLoop() {
  if (!loop_.IsRunning()) loop_ = StartCoroutine(RunLoads());
}

Step GeneralImageManager::RunLoads() {
  while (true) {
    if (!bCacheDeleting && !queue.empty() && running_.size() < kDownloadCountMax) {
      const auto next = std::ranges::find_if(
          queue, [this](const Entry& entry) { return std::ranges::count(running_, entry) == 0; });
      if (next != queue.end()) {
        running_.push_back(*next);
        StartCoroutine(LoadStep(*next));
      }
    }
    co_await NextFrame();
  }
}

Step GeneralImageManager::LoadStep(Entry entry) {
  const std::string& path = entry->filePath;
  if (path.empty() || !IsSafe(path)) {
    Finish(entry, nullptr);
    co_return;
  }
  if (const auto found = cache.find(path); found != cache.end()) {
    Finish(entry, found->second.texture);
    co_return;
  }
  Ref<Texture> texture;
  if (entry->loadType != LoadType::LoadOnly && IsNeedDownload(path)) {
    texture = co_await DownloadPicture(entry);
  } else if (entry->loadType != LoadType::DownloadOnly) {
    texture = co_await ReadPicture(entry);
  }
  Finish(entry, texture);
}

StepOf<Ref<Texture>> GeneralImageManager::DownloadPicture(Entry entry) {
  const std::unique_ptr<engine::WebRequest> www = engine::WebRequest::Get(UrlOf(entry->filePath));
  www->Send();
  float stalled = 0;
  float progress = 0;
  while (!www->isDone() && stalled < TAVRO::Network::NetworkManager::TimeoutSec) {
    co_await NextFrame();
    stalled += Time::unscaledDeltaTime();
    if (www->downloadProgress() != progress) stalled = 0, progress = www->downloadProgress();
  }
  if (!www->isDone() || www->result() != engine::WebRequest::Result::Success ||
      www->responseCode() / 100 != 2) {
    OnError(entry, AssetBundleError::DownloadFailed);
    co_return nullptr;
  }
  const std::string bytes = www->TakeData();
  Ref<Texture> texture;
  if (entry->loadType != LoadType::DownloadOnly) {
    texture = Texture::Decode(bytes);
    if (!texture) {
      // Neither kept nor stored: kept, a body that is no picture would answer every later look at
      // this path from memory with nothing until its tag is cleared; stored with its sidecar, it
      // would count as current.
      OnError(entry, AssetBundleError::DownloadFailed);
      co_return nullptr;
    }
    Remember(entry, texture);
  }
  const bool written = co_await InBackground(
      [file = CacheFileOf(entry->filePath), sidecar = SidecarOf(entry->filePath), bytes,
       hash = AssetList::GetHash(AssetListKeyOf(entry->filePath))] {
        return WriteCacheFile(file, sidecar, bytes, hash);
      });
  if (!written) OnError(entry, AssetBundleError::FileSaveFailed);
  co_return texture;
}

StepOf<Ref<Texture>> GeneralImageManager::ReadPicture(Entry entry) {
  CachedPicture picture =
      co_await InBackground([file = CacheFileOf(entry->filePath)] { return ReadAndDecode(file); });
  if (!picture.found) co_return nullptr;
  if (!picture.bitmap) {
    // A damaged file loses its sidecar, so that the next load fetches it again: kept, it would
    // count as current and show nothing for good.
    co_await InBackground([sidecar = SidecarOf(entry->filePath)] { RemoveSidecar(sidecar); });
    co_return nullptr;
  }
  const Ref<Texture> texture = New<Texture>(std::move(*picture.bitmap));
  Remember(entry, texture);
  co_return texture;
}

void GeneralImageManager::Remember(const Entry& entry, const Ref<Texture>& texture) {
  cache.try_emplace(entry->filePath, LoadedCache{entry->filePath, entry->tag, texture});
}

// Off the queue before the callbacks: one that asks for the same path again makes a request of
// its own rather than joining this ending one, whose callbacks would never come.
void GeneralImageManager::Finish(const Entry& entry, const Ref<Texture>& texture) {
  std::erase(queue, entry);
  std::erase(running_, entry);
  for (const Finished& finished : entry->onFinishedEvent) finished(texture);
}

void GeneralImageManager::OnError(const Entry& entry, AssetBundleError error) {
  for (const Failed& failed : entry->onErrorEvent) failed(error);
}

void GeneralImageManager::ClearCache(LoadedCache& loaded) {
  Destroy(loaded.texture);
  loaded.texture = nullptr;
}

void GeneralImageManager::DropCached(const std::function<bool(const LoadedCache&)>& matches) {
  auto& cache = Instance()->cache;
  for (auto entry = cache.begin(); entry != cache.end();) {
    if (matches(entry->second)) {
      ClearCache(entry->second);
      entry = cache.erase(entry);
    } else {
      ++entry;
    }
  }
}

void GeneralImageManager::ClearCacheByTag(const std::string& tag) {
  DropCached([&](const LoadedCache& loaded) { return loaded.tag == tag; });
}

void GeneralImageManager::ClearCacheByTagWithout(const std::string& tag) {
  DropCached([&](const LoadedCache& loaded) { return loaded.tag != tag; });
}

Step GeneralImageManager::ClearCacheAll() {
  co_await ClearQueue();
  DropCached([](const LoadedCache&) { return true; });
}

Step GeneralImageManager::ClearCacheWithout(std::vector<Ref<Texture>> keep) {
  co_await ClearQueue();
  DropCached([&](const LoadedCache& loaded) {
    return std::ranges::count(keep, Ref<Texture>(loaded.texture)) == 0;
  });
}

Step GeneralImageManager::ClearQueue() {
  const Ref<GeneralImageManager> self = Instance();
  co_await While([&] { return self && !self->running_.empty(); });
  if (self) self->queue.clear();
}

void GeneralImageManager::ClearQueueWithTag(const std::string& tag) {
  auto& queue = Instance()->queue;
  for (size_t i = queue.size(); i-- > 1;) {
    if (queue[i]->tag == tag) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

Step GeneralImageManager::DeleteCache(std::optional<std::vector<std::string>> excludes) {
  co_await ClearQueue();
  const Ref<GeneralImageManager> self = Instance();
  if (std::exchange(self->bCacheDeleting, true)) co_return;
  Deciphered().Clear();
  co_await InBackground([folder = Path(SavePath()), excludes] {
    std::vector<std::regex> patterns;
    for (const std::string& pattern : excludes.value_or(std::vector<std::string>())) {
      patterns.emplace_back(pattern);
    }
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) return;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, failure)) {
      const std::string path = file.path().string();
      const bool kept = std::ranges::any_of(
          patterns, [&](const std::regex& pattern) { return std::regex_search(path, pattern); });
      if (file.is_regular_file(failure) && !kept) std::filesystem::remove(file.path(), failure);
    }
  });
  if (self) self->bCacheDeleting = false;
}

}  // namespace OrbisUtil

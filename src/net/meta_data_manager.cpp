#include "net/meta_data_manager.h"

#include "core/scene/restart.h"
#include "data/dressup/dressup_collection_manager.h"
#include "data/save/save_data.h"
#include "data/videos/movie_data_manager.h"
#include "engine/step/background.h"
#include "net/api/gacha.h"
#include "net/api/meta.h"
#include "net/client/master_file_cache.h"
#include "net/client/wire.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Data {
namespace {

using namespace Network;

constexpr std::chrono::milliseconds kSaveCheckInterval{10};

struct MasterLoader {
  bool isLoadNow = false;
  std::string cdnVersion;
  /// "v" is read once in a run; a save and a restart keep these current.
  bool bVersionLoaded = false;
  LanguageId localLanguageId{};
  std::string localVersion;
  /// True once both files are written. Background work, which the end of the game waits for and a
  /// stepped clock keeps pace with.
  std::shared_ptr<BackgroundTask<bool>> saving;
  MasterFileCache::Label saved;

  bool IsSaving() const { return saving && !saving->IsOver(); }
  /// Waits for a save under way. Only a save that wrote both files makes its label the local one:
  /// one that failed part-way would leave the old file passing for the new language or version.
  void Settle() {
    if (!saving) return;
    while (!saving->IsOver()) PendingWork::WaitForProgress(kSaveCheckInterval);
    if (std::exchange(saving, nullptr)->Take()) {
      localLanguageId = saved.languageId;
      localVersion = saved.version;
    }
  }
  /// The files, once no save is writing them.
  MasterFileCache Files() {
    Settle();
    return {};
  }
};

/// A set taken from the content server is finished as the game server's is: left unsorted, the
/// relation levels would be looked up out of order, and the character store would go on serving
/// the master rows of the set this one replaces.
void MakeCurrent(const Ref<Api::MetaGetData>& meta) {
  ResponseCache::Set(meta);
  meta->OnFinishSucceed();
}

/// Stores that remember master rows look them up again.
void ForgetOldRows() {
  MovieDataManager::Reset();
  const auto boxes = ResponseCache::Get<Api::GachaGetBoxList>();
  if (boxes && boxes->box_gacha) boxes->box_gacha->Reset();
  DressupCollectionManager::CheckMaster();
}

}  // namespace

RESET_ON_RESTART(MetaData, &MetaDataManager::Reset)

Step MetaDataManager::Load(bool bForceRequest, std::string overwriteVersion) {
  auto& loader = Global<MasterLoader>();
  loader.isLoadNow = true;
  const std::string version = overwriteVersion.empty() ? ServerConfig::Version() : overwriteVersion;
  const LanguageId language = SaveData::Instance().userData.LanguageId();
  while (loader.IsSaving()) co_await NextFrame();
  loader.Settle();

  if (bForceRequest || IsNeedRequest(language, version)) {
    NetworkManager::AddNetworkLog(
        fmt::format("metadata request. version local={} server={}", loader.localVersion, version));
    co_await Request(language, version);
  } else {
    loader.cdnVersion = loader.localVersion;
    co_await LoadFile(language);
  }
  Guarded(ForgetOldRows);
  loader.isLoadNow = false;
}

bool MetaDataManager::IsLoadNow() { return Global<MasterLoader>().isLoadNow; }
std::string MetaDataManager::CdnVersion() { return Global<MasterLoader>().cdnVersion; }

bool MetaDataManager::IsNeedRequest(LanguageId languageId, const std::string& version) {
  auto& loader = Global<MasterLoader>();
  const MasterFileCache files = loader.Files();
  if (!files.Exists()) return true;
  if (!loader.bVersionLoaded) {
    const MasterFileCache::Label label = files.ReadLabel();
    loader.localLanguageId = label.languageId;
    loader.localVersion = label.version;
    loader.bVersionLoaded = true;
  }
  return languageId != loader.localLanguageId || version != loader.localVersion;
}

void MetaDataManager::Reset() {
  auto& loader = Global<MasterLoader>();
  loader.isLoadNow = false;
  loader.bVersionLoaded = false;
}

void MetaDataManager::DeleteCache() {
  Reset();
  Global<MasterLoader>().Files().Delete();
}

Step MetaDataManager::Request(LanguageId languageId, std::string version) {
  Global<MasterLoader>().cdnVersion = version;
  const auto request = New<Api::CdnGetData>();
  request->post_data.language_id = ToInt(languageId);
  request->version = version;
  request->IsDisplayModalIfFailed = false;
  request->IsNoRetry = true;
  co_await request->Send(QueueType::Less);
  if (request->Status != Status::Success) {
    co_await RequestMeta(languageId, version);
    co_return;
  }

  const auto meta = New<Api::MetaGetData>();
  request->CdnToMetaResponse(*meta->response_data);
  MakeCurrent(meta);
  SaveFile(std::move(request->RawDatas), languageId, version);
}

Step MetaDataManager::RequestMeta(LanguageId languageId, std::string version) {
  // A reply that calls the version asked for out of date (MetaMismatch) ends the asking: sent
  // again for the same version, it would be answered the same way for ever, and the title would
  // never end its load.
  for (;;) {
    const auto request = New<Api::MetaGetData>();
    request->post_data.language_id = ToInt(languageId);
    co_await request->Send(QueueType::Less);
    if (request->Status != Status::Success) continue;
    SaveFile(std::move(request->RawDatas), languageId, version);
    co_return;
  }
}

Step MetaDataManager::LoadFile(LanguageId languageId) {
  const MasterFileCache files = Global<MasterLoader>().Files();
  std::optional<std::string> rawDatas =
      co_await InBackground([files] { return files.ReadReply(); });

  const auto meta = New<Api::MetaGetData>();
  if (rawDatas) {
    NetworkManager::AddNetworkLog(fmt::format("metadata laoded. version local={} server={} len={}",
                                              Global<MasterLoader>().localVersion,
                                              ServerConfig::Version(), rawDatas->size()));
    co_await Wire::ReadReply(meta, std::move(*rawDatas));
  }
  // Only good replies are ever saved, so a file without a verdict is a damaged one.
  if (meta->response_data->api_status.api_status == 0) {
    co_await Request(languageId, ServerConfig::Version());
    co_return;
  }
  meta->CacheResponse();
  MakeCurrent(meta);
}

void MetaDataManager::SaveFile(std::string rawData, LanguageId languageId, std::string version) {
  auto& loader = Global<MasterLoader>();
  const MasterFileCache files = loader.Files();
  loader.saved = {languageId, std::move(version)};
  loader.saving = std::make_shared<BackgroundTask<bool>>(
      [files, rawData = std::move(rawData), label = loader.saved] {
        try {
          files.Write(rawData, label);
          return true;
        } catch (const std::exception& error) {
          Util::Ad::Event::Manager::CrashlyticsLogException(error);
          return false;
        }
      });
}

}  // namespace TAVRO::Data

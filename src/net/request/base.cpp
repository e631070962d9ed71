/*
 * Takes a request from its queueing to the end of its wait. On success OnFinish stores the records
 * and applies the envelope, and it may hold the request back while master data load. Waiters poll
 * IsFinished, which EndWait sets both for an answered request and for a dropped one, but only
 * Complete calls OnRequestFinish.
 */
#include "net/request/base.h"

#include "content/images/general_image_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/notices/call_collection_manager.h"
#include "data/notices/notice_toast_manager.h"
#include "data/service/custom_data_manager.h"
#include "net/meta_data_manager.h"
#include "net/network_manager.h"
#include "net/response_cache.h"
#include "net/server_config.h"
#include "platform/notifications/push_notification_manager.h"
#include "ui_common/header/ap_recovery_manager.h"

namespace TAVRO::Network::Api {

Ref<Base::Operation> Base::Send(QueueType queueType) {
  // A request cancelled before and sent again goes out: still marked, the queue would drop it at
  // once, and it would never reach the server.
  IsFinished = IsNeedCancel = isSuperseded_ = false;
  NetworkManager::AddQueue(this, queueType);
  return New<Operation>(this);
}

bool Base::IsSuccess() const {
  return IsFinished && Status == Status::Success && Response()->api_status.Is(AppStatus::Success);
}

void Base::Supersede(Ref<Base> earlier) {
  earlier->Cancel();
  // A request already superseded stays with its first successor, so it is never in two lists.
  if (std::exchange(earlier->isSuperseded_, true)) return;
  superseded_.push_back(std::move(earlier));
}

// Left unfinished, as a request that leaves its queue unanswered (cancelled, or cleared with its
// queue) would be, its sender would wait for good, its loading overlay blocking every tap.
void Base::OnDropped() {
  // A superseded request goes on waiting here, until its successor's EndWait clears the mark and
  // calls this again.
  if (isSuperseded_ || IsFinished) return;
  Status = Status::None;
  HttpResponseCode = 0;
  EndWait();
}

void Base::OnFinish(Network::Status status, int64_t responseCode) {
  Status = status;
  IsFinished = true;
  HttpResponseCode = responseCode;
  if (status != Status::Success) return Complete();

  const Shared<ApiResponseBase> reply = Response();
  CacheResponse();
  ResponseCache::Set(this);
  ApplyEnvelope(*reply);
  if (!reply->api_status.Is(AppStatus::MetaMismatch) || !WaitsForMasterData()) return Complete();

  // Reopens the wait, which would otherwise end before the master data are current; Complete
  // closes it again.
  IsFinished = false;
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(UpdateMeta());
}

void Base::Complete() {
  // The wait ends before the callback: a handler that sends the request again clears IsFinished,
  // and EndWait would then set it too early.
  EndWait();
  OnRequestFinish(this);
}

void Base::ApplyEnvelope(const ApiResponseBase& reply) {
  using Util::PushNofitication::PushNotificationManager;
  App::GameTimer::SettingServerBaseTime(reply.server_time.base_time);
  Common::APRecoveryManager::SetServerTimeParameter(reply.server_time);
  PushNotificationManager::SetServetTime(reply.server_time);
  if (!reply.local_push.list.empty()) PushNotificationManager::Reserve(reply.local_push);
  Data::CallCollectionManager::Set(reply.call_collection);
  Data::NoticeToastManager::ReceiveData(reply.notice_toast);
  Data::CustomDataManager::Set(reply.custom);
  // A reply without a version leaves both known versions as they are.
  if (reply.cdn_version.empty()) return;
  ServerConfig::SetVersion(reply.cdn_version);
  GeneralImageManager::SetVersion(reply.cdn_version);
}

Step Base::UpdateMeta() {
  using Data::MetaDataManager;
  const std::string announced = Response()->cdn_version;
  while (MetaDataManager::IsLoadNow()) co_await NextFrame();
  // Compared only after a running load has ended, as that load may already have brought the
  // announced version.
  if (ServerConfig::IsOlderVersion(MetaDataManager::CdnVersion(), announced)) {
    co_await MetaDataManager::Load(true, announced);
  }
  Complete();
}

void Base::EndWait() {
  IsFinished = true;
  // Releases chains too: if B superseded A and C superseded B, the end of C drops B, whose own
  // EndWait drops A.
  for (const Ref<Base>& earlier : std::exchange(superseded_, {})) {
    if (std::exchange(earlier->isSuperseded_, false)) earlier->OnDropped();
  }
}

}  // namespace TAVRO::Network::Api

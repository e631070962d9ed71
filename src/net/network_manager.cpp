// The queues and their send loops.
#include "net/network_manager.h"

#include "core/app/settings.h"
#include "core/crypt/md5.h"
#include "core/scene/restart.h"
#include "engine/base/settings.h"
#include "engine/http/reachability.h"
#include "net/client/network_dialog.h"
#include "net/client/wire.h"
#include "net/meta_data_manager.h"
#include "platform/analytics/event_manager.h"

namespace TAVRO::Network {

using Reporter = Util::Ad::Event::Manager;

COMPONENT(NetworkManager)
RESET_ON_RESTART(Network, &NetworkManager::Reset)

void NetworkManager::Awake() {
  BehaviourSingleton::Awake();
  if (!IsDestroy) LoadNetworkLog();
}

void NetworkManager::OnApplicationPause(bool paused) {
  if (paused) SaveNetworkLog();
}

void NetworkManager::OnDestroy() {
  queueList = {};
  modalObj = nullptr;
  BehaviourSingleton::OnDestroy();
}

void NetworkManager::Reset() {
  const auto self = Instance();
  self->currentPlayerId = 0;
  self->currentSessionId.clear();
  self->requestCount = 0;
  ++self->resetCount;
  for (auto& queue : self->queueList) queue.clear();
  if (self->modalObj) Destroy(self->modalObj->gameObject());
  self->modalObj = nullptr;
  self->StopAllCoroutines();
  self->StartLoop();
}

void NetworkManager::AddQueue(Ref<Api::Base> api, QueueType queueType) {
  const auto self = Instance();
  api->Post().request_counter = ++self->requestCount;
  const Entry q = MakeShared<ApiQueue>({.order = ++order, .api = api});
  const int index = self->ChooseQueue(queueType);
  self->CancelSameApi(*api);
  self->queueList.at(index).push_back(q);
  Reporter::CrashlyticsLog(
      fmt::format("[NetworkManager.AddQueue] api={} queue index={}", api->ApiPath(), index));
}

void NetworkManager::ClearQueue(bool bAsync) {
  for (const Entry& q : std::exchange(Instance()->queueList[bAsync ? 1 : 0], {})) {
    if (!q->isBeingSent) q->api->OnDropped();
  }
}

bool NetworkManager::ExistQueue(const std::type_info& type) {
  return std::ranges::any_of(Instance()->queueList | std::views::join, [&](const Entry& q) {
    const Api::Base& api = *q->api;
    return typeid(api) == type;
  });
}

bool NetworkManager::IsConnecting() {
  return std::ranges::any_of(Instance()->queueList, [](auto& queue) { return !queue.empty(); });
}

int NetworkManager::PlayerId() { return Instance()->currentPlayerId; }

std::string NetworkManager::ApiTripleDesKey() { return engine::Settings::Get("body_passphrase"); }

int NetworkManager::ChooseQueue(QueueType queueType) const {
  const auto shortestFrom = [this](int first) {
    const auto shortest = std::ranges::min_element(queueList.begin() + first, queueList.end(), {},
                                                   [](auto& queue) { return queue.size(); });
    return static_cast<int>(shortest - queueList.begin());
  };
  switch (queueType) {
    case QueueType::Sync:
      return 0;
    case QueueType::Async:
      return 1;
    case QueueType::Less:
      return shortestFrom(0);
    case QueueType::LessOnlyAsync:
      return shortestFrom(1);
    default:
      return ToInt(queueType);
  }
}

void NetworkManager::CancelSameApi(Api::Base& api) {
  if (!api.SupersedesEarlier()) return;
  for (const Entry& q : queueList | std::views::join) {
    if (q->api != &api && q->api->ApiPath() == api.ApiPath()) api.Supersede(q->api);
  }
}

bool NetworkManager::IsQueued(const Entry& q) const {
  return std::ranges::count(queueList | std::views::join, q) > 0;
}

void NetworkManager::Drop(const Entry& q) {
  Remove(q);
  q->api->OnDropped();
}

void NetworkManager::Finish(const Entry& q, Status status, int64_t responseCode) {
  if (q->api->IsNeedCancel) return Drop(q);
  q->isBeingSent = false;
  // A store or a callback that throws must not take the queue down with it.
  Guarded([&] { q->api->OnFinish(status, responseCode); });
  Remove(q);
}

void NetworkManager::Remove(const Entry& q) {
  for (auto& queue : queueList) std::erase(queue, q);
}

void NetworkManager::StartLoop() {
  for (int index = 0; index < kQueueCount; ++index) StartCoroutine(Loop(index));
}

Step NetworkManager::Loop(int index) {
  const std::string reportKey = fmt::format("Last API [{}]", index);
  const int generation = resetCount;
  for (;;) {
    while (queueList[index].empty()) co_await NextFrame();
    const Entry q = queueList[index].front();
    if (!q->api) {
      Remove(q);
      continue;
    }
    Reporter::CrashlyticsSetCustomKey(reportKey, std::string(q->api->ApiPath()));
    q->isBeingSent = true;
    co_await SendOnce(q);
    // A reset from within the exchange (a restart dialog) leaves its request unfinished.
    if (generation != resetCount) co_return;
    // Cancelled, or cleared from its queue, while it waited for a resend.
    const bool isUnanswered = std::exchange(q->isBeingSent, false);
    if (isUnanswered && (q->api->IsNeedCancel || !IsQueued(q))) Drop(q);
    Reporter::CrashlyticsSetCustomKey(reportKey, "");
  }
}

Step NetworkManager::SendOnce(Entry q) {
  const Ref<Api::Base> api = q->api;
  // A request cancelled before its turn is not sent at all: its body would take the pending log
  // lines along, and they would be lost with it.
  if (api->IsNeedCancel) co_return;
  // Each attempt starts from an empty reply. Left with the last one, a request sent again after it
  // succeeded would finish as a success, its old records cached again, when the new reply cannot
  // be read.
  api->SetResponse(nullptr);

  if (InternetReachability() == NetworkReachability::NotReachable) {
    if (api->IsDisplayModalIfFailed) {
      co_await ShowDialog(kOfflineDialog);
    } else {
      Finish(q, Status::NetworkNoReachable, 0);
      co_await NextFrame();
    }
    co_return;
  }

  FillCommonFields(*q);
  if (!api->IsCdn()) {
    if (currentPlayerId != 0) q->SetLogText(logList);
    Wire::Body body = co_await Wire::CreatePostData(api);
    q->postJson = std::move(body.postJson);
    q->data = std::move(body.data);
    if (q->data.empty()) co_return Finish(q, Status::NetworkError, 0);
  }
  co_await Request(q);
}

void NetworkManager::FillCommonFields(ApiQueue& q) {
  Api::Base::PostBase& post = q.api->Post();
  post.player_id = currentPlayerId;
  post.session_id = currentSessionId;
  post.version_id = App::Settings::ApiVersion;
  post.app_version = App::Settings::VersionCode;
  post.cdn_version = Data::MetaDataManager::CdnVersion();
  q.id = ++attemptCount;
}

void NetworkManager::AddNetworkLog(std::string text) {
  const auto self = Instance();
  self->logList.Add({++self->currentLogId, DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff zzz"),
                     std::move(text)});
}

void NetworkManager::AddNetworkLog(std::string_view proc, int64_t milliseconds) {
  AddNetworkLog(fmt::format("{} time={} ms", proc, milliseconds));
}

Path NetworkManager::LogPath() { return DataDir() / Crypt::MD5::Hash("network_log"); }

void NetworkManager::LoadNetworkLog() { logList = NetworkLogList::LoadFrom(LogPath()); }

void NetworkManager::SaveNetworkLog() const {
  NetworkLogList undelivered = logList;
  for (const Entry& q : queueList | std::views::join) {
    for (const NetworkLog& line : q->savedLogs) undelivered.Add(line);
  }
  undelivered.SaveTo(LogPath());
}

}  // namespace TAVRO::Network

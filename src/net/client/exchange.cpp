// One attempt of NetworkManager's: the HTTP exchange, and what follows from its outcome.
#include <chrono>

#include "data/service/server_setting_manager.h"
#include "engine/http/web_request.h"
#include "net/api/user.h"
#include "net/client/network_dialog.h"
#include "net/client/wire.h"
#include "net/network_manager.h"
#include "net/server_config.h"
#include "platform/analytics/event_manager.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Network {
namespace {

using Common::Loading::LoadingManager;
using Reporter = Util::Ad::Event::Manager;

constexpr float kSecondsBetweenAttempts = 1;

class Stopwatch {
 public:
  /// Milliseconds since the last lap, or since it was made.
  int64_t Lap() {
    const auto previous = std::exchange(start_, std::chrono::steady_clock::now());
    return (start_ - previous) / std::chrono::milliseconds(1);
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Bodies carry the session id and sometimes passwords: they never go into a trace.
void Trace(std::string_view what) {
  Reporter::CrashlyticsLog(fmt::format("[NetworkManager.Request] {}", what));
}

void LogLine(std::string_view what) {
  NetworkManager::AddNetworkLog(fmt::format("[NetworkManager.Request] {}", what));
}

std::unique_ptr<WebRequest> MakeWebRequest(ApiQueue& q) {
  const std::string path(q.api->ApiPath());
  auto web = q.api->IsCdn() ? WebRequest::Get(ServerConfig::CdnApiUrl() + path + q.api->GetQuery())
                            : WebRequest::Post(ServerConfig::ApiUrl() + path, std::move(q.data));
  // Only for the local server, which then serves the game ahead of whoever else crowds its port:
  // left out, any program on this machine could hold its connections and time every request out.
  // A game server is given no key and no header.
  if (const std::string key = ServerConfig::ClientKey(); !key.empty()) {
    web->SetRequestHeader(kClientKeyHeader, key);
  }
  return web;
}

float TakeTimeout(ApiQueue& q) {
  const bool isLarge = Contains(q.api->ApiPath(), "meta") || Contains(q.api->ApiPath(), "cdn");
  if (isLarge || !std::exchange(q.bFirstRequest, false)) return NetworkManager::TimeoutSec;
  return NetworkManager::TimeoutSecFirst;
}

void ShowOverlay(bool visible) { LoadingManager::SetSimpleLoading(visible, false, true, false); }

// Put aside while the Retry dialog is up. It comes back only if no one has shown or hidden it
// meanwhile: a request superseded while the dialog was up has already ended its sender's wait, and
// an overlay brought back then would block every tap with no one left to hide it.
class OverlayAside {
 public:
  OverlayAside() : wasShown_(LoadingManager::IsViewSimple()) {
    ShowOverlay(false);
    changes_ = LoadingManager::SimpleLoadingChanges();
  }
  void Restore() const {
    if (wasShown_ && LoadingManager::SimpleLoadingChanges() == changes_) ShowOverlay(true);
  }

 private:
  bool wasShown_;
  int64_t changes_ = 0;
};

void ReportStatus(const Api::Base& api) {
  Reporter::CrashlyticsLogException(
      std::runtime_error(fmt::format("[NetworkManager.Request] api={} status={}", api.ApiPath(),
                                     api.Response()->api_status.api_status)));
}

}  // namespace

Step NetworkManager::Request(Entry q) {
  const Ref<Api::Base> api = q->api;
  const std::string label = q->Label();
  Trace("Start api=" + label);
  Stopwatch stopwatch;
  const auto web = MakeWebRequest(*q);
  web->Send();

  const float timeout = TakeTimeout(*q);
  float idleTime = 0;
  float prevProgress = 0;
  while (idleTime < timeout && !api->IsNeedCancel && !web->isDone()) {
    idleTime += Time::deltaTime();
    const float progress = web->downloadProgress();
    if (std::exchange(prevProgress, progress) != progress) idleTime = 0;
    co_await NextFrame();
  }
  if (api->IsNeedCancel) co_return;

  if (!web->isDone()) {
    Trace(fmt::format("Timeout api={} isNetworkError={} isHttpError={} error={}", label,
                      web->isNetworkError(), web->isHttpError(), web->error()));
    LogLine("Timeout api=" + label);
    web->Abort();
    // A server that took the request and went silent will most likely stay so: resending unasked
    // would keep the player behind the overlay for many minutes.
    co_return co_await RequestError(q, Status::Timeout, 0, true);
  }
  const int responseCode = web->responseCode();
  if (web->result() != WebRequest::Result::Success) {
    const std::string line = fmt::format("Error api={} request.error={} responseCode={}", label,
                                         web->error(), responseCode);
    Trace(line);
    LogLine(line);
    co_return co_await RequestError(q, Status::NetworkError, responseCode);
  }

  const int64_t requestTime = stopwatch.Lap();
  std::string bytes = web->TakeData();
  const size_t length = bytes.size();
  const Wire::Reading reading = co_await Wire::ReadReply(api, std::move(bytes));
  if (api->IsNeedCancel) co_return;
  std::string timing =
      fmt::format("{} time request={}ms. response={}ms.", label, requestTime, stopwatch.Lap());
  if (api->IsCdn()) timing += fmt::format(" len={} url={}", length, web->url());
  AddNetworkLog(timing);

  switch (reading) {
    case Wire::Reading::NoRecord:
      Trace("NullResponse api=" + label);
      co_return co_await RequestError(q, Status::NullResponse, responseCode);
    case Wire::Reading::Unfit:
      // A content reply that fails is finished as a refusal, whatever failed.
      if (api->IsCdn()) break;
      Trace("UnfitResponse api=" + label);
      co_return co_await RefuseReply(q, responseCode);
    case Wire::Reading::Record:
    case Wire::Reading::Damaged:
      break;
  }
  co_await HandleStatus(q, responseCode);
}

Step NetworkManager::HandleStatus(Entry q, int64_t responseCode) {
  const Ref<Api::Base> api = q->api;
  const Shared<Api::ApiResponseBase> reply = api->Response();
  const auto status = static_cast<AppStatus>(reply->api_status.api_status);
  Trace(fmt::format("Finish api={} api_status={}", q->Label(), ToInt(status)));
  if (api->IsCdn()) {
    const bool isGood = status == AppStatus::Success;
    co_return Finish(q, isGood ? Status::Success : Status::ApiError, responseCode);
  }

  Data::ServerSettingManager::SetStoreUrl(reply->store_url);
  if (ToInt(status) == 0) co_return co_await RequestError(q, Status::ZeroStatus, responseCode);
  switch (status) {
    case AppStatus::Success:
      KeepLogin(*api);
      [[fallthrough]];
    case AppStatus::MetaMismatch:
      co_return Finish(q, Status::Success, responseCode);

    case AppStatus::Retry: {
      ReportStatus(*api);
      const OverlayAside overlay;
      co_await ShowDialog(kBusyDialog);
      co_return overlay.Restore();
    }

    case AppStatus::Reboot:
    case AppStatus::SessionExpired:
    case AppStatus::RequestDuplicate:
    case AppStatus::BanTarget:
      ReportStatus(*api);
      ShowOverlay(false);
      co_return co_await ShowDialogAndRestart(status == AppStatus::BanTarget ? kBannedDialog
                                                                             : kRebootDialog);

    case AppStatus::Maintenance:
    case AppStatus::AppUpdate:
      if (api->IsSkipMaintenanceAndAppUpdate) break;
      ShowOverlay(false);
      if (status == AppStatus::Maintenance) co_return co_await OpenMaintenanceModal();
      co_return co_await OpenAppUpdateModal();

    default:
      break;
  }
  Finish(q, Status::ApiError, responseCode);
}

// The server keeps its answer to each request and gives it again to a resend: a reply the game
// cannot take in would only come back, and the failure dialog after every eleventh attempt would
// hold the player for ever, so the player is taken to the title, whose login shows what the server
// holds. A sender that takes its failures itself has a bounded number of attempts: it fails as it
// would on any reply without a verdict.
Step NetworkManager::RefuseReply(Entry q, int64_t responseCode) {
  if (q->api->IsNoRetry || !q->api->IsDisplayModalIfFailed) {
    co_return co_await RequestError(q, Status::ZeroStatus, responseCode);
  }
  q->RevertLogs(logList);
  Reporter::CrashlyticsLogException(std::runtime_error(
      fmt::format("[NetworkManager.Request] unreadable reply api={} status={}", q->api->ApiPath(),
                  q->api->Response()->api_status.api_status)));
  ShowOverlay(false);
  co_await ShowDialogAndRestart(kUnreadableDialog);
}

Step NetworkManager::RequestError(Entry q, Status error, int64_t responseCode, bool isHopeless) {
  q->RevertLogs(logList);
  // A request that may not be resent ends after its one attempt, time-out or not.
  const bool hasRunOut = q->retryCount >= RetryCountMax || (isHopeless && !q->api->IsNoRetry);
  if (!hasRunOut && !q->api->IsNoRetry) {
    ++q->retryCount;
    co_await Seconds(kSecondsBetweenAttempts);
    co_return;
  }

  Reporter::CrashlyticsLogException(std::runtime_error(
      fmt::format("[NetworkManager.RequestError] api={} error={} responseCode={}",
                  q->api->ApiPath(), EnumName(error), responseCode)));
  if (!hasRunOut || !q->api->IsDisplayModalIfFailed) co_return Finish(q, error, responseCode);
  co_await ShowDialog(error == Status::Timeout ? kTimeoutDialog : kFailureDialog);
  q->retryCount = 0;
}

void NetworkManager::KeepLogin(const Api::Base& api) {
  const auto* login = dynamic_cast<const Api::UserLogin*>(&api);
  if (!login) return;
  currentPlayerId = login->response_data->login->id;
  currentSessionId = login->response_data->session->id;
}

}  // namespace TAVRO::Network

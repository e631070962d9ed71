#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "net/enums/request.h"
#include "net/request/api_response_base.h"

namespace TAVRO::Network::Api {

/// One call to the game server. Make it with New, fill `post_data`, send it, and read `Status` and
/// `response_data` once the wait has ended:
///
///     auto request = New<Api::CardGet>();
///     request->post_data.page_no = 1;
///     co_await request->Send(false);
///
/// The queue keeps a sent request alive, so its sender need not.
class Base : public Object {
 public:
  /// The head of every body. Senders set only `debug_text` and the two tutorial fields.
  struct PostBase {
    int player_id = 0;
    std::string session_id;
    int version_id = 0;
    int app_version = 0;
    std::string local_time;
    std::string check_sum;
    std::string debug_text;
    std::string log_text;
    int request_counter = 0;  ///< The same in every resend, which lets the server recognise one.
    int tutorial_type = 0;
    int tutorial_step = 0;
    std::string cdn_version;
    FIELDS(PostBase, player_id, session_id, version_id, app_version, local_time, check_sum,
           debug_text, log_text, request_counter, tutorial_type, tutorial_step, cdn_version)
  };

  /// Waits until the request has finished.
  class Operation : public Waitable {
   public:
    explicit Operation(Ref<Base> api) : api_(std::move(api)) {}

    bool IsDone() const { return api_ && api_->IsFinished; }
    bool KeepWaiting() override { return !IsDone(); }

   private:
    Ref<Base> api_;
  };

  /// Parses a reply into a record of its own, on any thread. Empty for an empty text.
  using ReplyReader = Shared<ApiResponseBase> (*)(std::string_view json);

  /// Called once per finish, whatever the outcome; not for a cancelled request.
  Action<Ref<Base>> OnRequestFinish;
  /// When the resends run out or there is no network: ask the player and go on trying.
  bool IsDisplayModalIfFailed = true;
  /// Maintenance and AppUpdate finish with ApiError instead of opening their dialogs.
  bool IsSkipMaintenanceAndAppUpdate = false;
  bool IsNoRetry = false;

  bool IsFinished = false;
  bool IsNeedCancel = false;
  /// Meaningful once finished. None for a request that was cancelled or superseded.
  Network::Status Status = Network::Status::Success;
  int64_t HttpResponseCode = 0;
  /// The reply as received, still enciphered.
  std::string RawDatas;

  /// Uses the foreground queue, or with `async` the first background one.
  Ref<Operation> Send(bool async) { return Send(async ? QueueType::Async : QueueType::Sync); }
  Ref<Operation> Send(QueueType queueType);
  void Cancel() { IsNeedCancel = true; }
  /// Whether the server carried the request out. A reply refused for old master data also
  /// finishes with `Status::Success`, yet nothing was done.
  bool IsSuccess() const;

  virtual std::string_view ApiPath() const = 0;
  /// A content request is a GET of the content API, without a body.
  bool IsCdn() const { return ApiPath().starts_with("cdn"); }
  virtual std::string GetQuery() const { return ""; }

  virtual PostBase& Post() = 0;
  virtual Shared<ApiResponseBase> Response() const = 0;
  virtual std::string PostToJson() const = 0;
  /// Writes the body as it stands now, later and on any thread.
  virtual std::function<std::string()> PostWriter() const = 0;
  virtual void PostFromJson(std::string_view json) = 0;
  void ResponseFromJson(std::string_view json) { SetResponse(Reader()(json)); }
  /// Hands the reply's records to their stores.
  virtual void CacheResponse() = 0;

  // The rest is for the queues.
  virtual ReplyReader Reader() const = 0;
  /// Without a record, the reply becomes one as constructed.
  virtual void SetResponse(Shared<ApiResponseBase> reply) = 0;
  /// Whether sending this makes the queued requests of its path pointless.
  virtual bool SupersedesEarlier() const { return false; }
  /// Cancels `earlier`, whose wait then ends with this request's.
  void Supersede(Ref<Base> earlier);
  /// Ends the wait for a request that leaves its queue unanswered.
  void OnDropped();
  /// On success, caches the reply and applies its envelope.
  virtual void OnFinish(Network::Status status, int64_t responseCode);

 protected:
  /// Ends the wait and calls OnRequestFinish.
  void Complete();
  /// Whether a MetaMismatch reply holds the request back until the master data are current.
  virtual bool WaitsForMasterData() const { return true; }

 private:
  void ApplyEnvelope(const ApiResponseBase& reply);
  Step UpdateMeta();
  void EndWait();

  bool isSuperseded_ = false;
  std::vector<Ref<Base>> superseded_;
};

}  // namespace TAVRO::Network::Api

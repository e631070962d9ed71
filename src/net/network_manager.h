#pragma once

#include <array>
#include <string>
#include <typeinfo>

#include "core/behaviour/behaviour_singleton.h"
#include "net/client/api_queue.h"

namespace TAVRO::Network {

/// Turns requests into HTTP exchanges: six first-in-first-out queues, each sending one request at a
/// time, with the resends, the server's statuses and their dialogs. Main thread only.
class NetworkManager : public BehaviourSingleton<NetworkManager> {
 public:
  /// Seconds without download progress before an attempt is given up: a large download's, and an
  /// ordinary request's. A time-out is not resent unasked; other failures are, RetryCountMax times.
  static constexpr float TimeoutSec = 300;
  static constexpr float TimeoutSecFirst = 60;
  static constexpr int RetryCountMax = 10;

  /// Forgets the login, abandons every request unfinished, and starts the send loops. Nothing is
  /// sent before the first call.
  static void Reset();

  /// For Api::Base::Send.
  static void AddQueue(Ref<Api::Base> api, QueueType queueType);
  /// Empties the first background queue, or else the foreground one. An exchange under way may
  /// still finish, but is not sent again.
  static void ClearQueue(bool bAsync);
  /// Whether a request of exactly this class is waiting or being sent.
  template <class Request>
  static bool ExistQueue() {
    return ExistQueue(typeid(Request));
  }
  static bool ExistQueue(const std::type_info& type);
  static bool IsConnecting();
  /// 0 before login.
  static int PlayerId();
  static std::string ApiTripleDesKey();

  /// The line reaches the server with the next request of a logged-in player.
  static void AddNetworkLog(std::string text);
  static void AddNetworkLog(std::string_view proc, int64_t milliseconds);
  static Path LogPath();

  /// Waits for any other network dialog, then for this one's button. The texts are localised.
  static Step OpenModal(std::string title, std::string text, std::string buttonText);
  // These two restart the game once the dialog is answered.
  static Step OpenMaintenanceModal();
  static Step OpenAppUpdateModal();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  static constexpr int kQueueCount = 6;
  using Entry = Shared<ApiQueue>;

  int ChooseQueue(QueueType queueType) const;
  void CancelSameApi(Api::Base& api);
  void Remove(const Entry& q);
  bool IsQueued(const Entry& q) const;
  void Drop(const Entry& q);
  void Finish(const Entry& q, Status status, int64_t responseCode);

  void StartLoop();
  Step Loop(int index);
  Step SendOnce(Entry q);
  void FillCommonFields(ApiQueue& q);

  Step Request(Entry q);
  Step HandleStatus(Entry q, int64_t responseCode);
  /// A hopeless failure is not resent unasked: the player is asked at once.
  Step RequestError(Entry q, Status error, int64_t responseCode, bool isHopeless = false);
  /// For a reply that cannot be taken in: never resent after a dialog, since the same would come.
  Step RefuseReply(Entry q, int64_t responseCode);
  void KeepLogin(const Api::Base& api);

  void LoadNetworkLog();
  void SaveNetworkLog() const;

  /// Requests queued in the run, never reset.
  static inline int64_t order = 0;

  std::array<std::vector<Entry>, kQueueCount> queueList;
  int requestCount = 0;
  int attemptCount = 0;
  /// Tells a send loop that a reset ended its exchange, and the entry with it.
  int resetCount = 0;
  int currentPlayerId = 0;
  std::string currentSessionId;
  NetworkLogList logList;
  int currentLogId = 0;
  Ref<Component> modalObj;
};

}  // namespace TAVRO::Network

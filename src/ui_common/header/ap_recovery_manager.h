#pragma once

#include "core/behaviour/behaviour_singleton.h"
#include "net/request/api_response_base.h"

namespace TAVRO::Common {

/// The client's AP clock. Every reply tells when AP will be full on the server; between replies
/// this adds one point per interval (server setting 1) to the AP item in the store, so that
/// headers can show a live count and the time to the next point. The next reply with items
/// overwrites the local count with the server's. Back from the background it asks the server to
/// settle AP.
class APRecoveryManager : public BehaviourSingleton<APRecoveryManager> {
 public:
  /// From the envelope of every successful reply, after its records are stored.
  static void SetServerTimeParameter(const Network::Api::ApiResponseBase::ServerTime& serverTime);

  /// A point is on its way.
  static bool IsRecoverying();
  /// Seconds to the next point.
  static double recoveryTime() { return Instance()->recoveryTime_; }
  static DateTime lastRecoveryTime() { return Instance()->lastRecoveryTime_; }
  static bool isReachedMaxAp() { return Instance()->isReachedMaxAP; }

  /// Paid and free AP together; 0 without an AP item. Setting writes the free part.
  static int Ap();
  static void SetAp(int value);

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  double recoveryTime_ = 0;
  DateTime lastRecoveryTime_;
  bool isAllowedRecovery = false;
  bool isReachedMaxAP = true;
  FIELDS(APRecoveryManager, recoveryTime_, lastRecoveryTime_, isAllowedRecovery, isReachedMaxAP)
};

}  // namespace TAVRO::Common

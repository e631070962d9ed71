#pragma once

#include <set>

#include "core/behaviour/behaviour_singleton.h"
#include "net/request/api_response_base.h"
#include "platform/notifications/notification_scheduler.h"

namespace TAVRO::Util::PushNofitication {

ENUM(ELocalNotificationKind, ApRecover = 1, CompleteJob = 2, Incoming = 3, Chat = 4, News = 5)

/// Schedules the game's notifications when it goes to the background and cancels them when it
/// returns, and tells the server the device's token for push messages.
class PushNotificationManager : public BehaviourSingleton<PushNotificationManager> {
 public:
  using Envelope = Network::Api::ApiResponseBase;

  static void Initialize();
  /// These two keep what the latest reply said.
  static void Reserve(const Envelope::LocalPush& localPush) {
    Instance()->m_sReserveList = localPush;
  }
  static void SetServetTime(const Envelope::ServerTime& serverTime) {
    Instance()->m_sServerTime = serverTime;
  }

  /// The id of the push message that opened the game; 0 for none.
  static int ReceivedPushId() { return Instance()->_receivedPushId; }
  static void SetReceivedPushId(int id) { Instance()->_receivedPushId = id; }

  // For a push service to call. The desktop has none.
  /// A new token goes to the server at once when a player is logged in; the device listens to the
  /// topics of its platform.
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(bool openedApp, const std::map<std::string, std::string>& data);

  void Regist();
  void Clear() { scheduler.CancelAll(); }

  NotificationScheduler scheduler;
  /// The push service's topics that this device listens to.
  std::set<std::string> topics;

 private:
  using Kind = ELocalNotificationKind;

  void Update() override;
  void OnApplicationPause(bool paused) override;

  void SendDeviceToken();
  void RegistFromServerData();
  void RegistRecoverAP();
  void RegistJobComplete();
  /// One notice per free draw coming back, numbered on from `startIndex`; the next number.
  int RegistRecoveryFreeGacha(int homeCharaNo, int startIndex);
  void RegistRecoveryLimitedMission();
  /// False when the time has passed or the player has switched the kind off.
  bool SetSchedule(Kind kind, DateTime fireTime, int charaNo, LocalNotification notification);
  int MakeUniqueID(Kind kind);
  void ScheduleAtHome(Kind kind, DateTime fireTime, const std::string& titleKey,
                      const std::string& textKey, int intervalSeconds = 0);

  bool m_bInit = false;
  bool m_bPause = false;
  Envelope::LocalPush m_sReserveList;
  Envelope::ServerTime m_sServerTime;
  int scheduledCount = 0;
  int _receivedPushId = 0;
  int lastSendPlayerId = 0;
  std::string deviceToken;
};

}  // namespace TAVRO::Util::PushNofitication

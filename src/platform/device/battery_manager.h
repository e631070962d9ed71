#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace OrbisUtil::Battery {

/// The device's battery, polled for the in-game phone's status bar. It is the one bridge to the
/// device that a desktop has a counterpart of: a phone's runtime permissions, its security
/// provider, its shortcuts into the system settings and its native dialog have none here.
class BatteryManager : public BehaviourSingleton<BatteryManager> {
 public:
  /// In percent. A machine without a battery reads as full.
  static float BatteryPower() { return Instance()->batteryPower; }
  static bool IsChargingBattery() { return Instance()->isChargingBattery; }
  /// In seconds; at least 0.1.
  static void UpdateInterval(float seconds) {
    Instance()->updateInterval = std::max(seconds, intervalTimeMin);
  }

  static void StartBatteryManagement();
  static void StopBatteryManagement() { Instance()->updateProc.Stop(); }

 private:
  static constexpr float intervalTimeMin = 0.1f;

  void Awake() override;
  Step Poll();

  float updateInterval = 1;
  float batteryPower = 0;
  bool isChargingBattery = false;
  Coroutine updateProc;
};

}  // namespace OrbisUtil::Battery

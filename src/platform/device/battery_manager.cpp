/*
 * Polls the host's battery in a coroutine and keeps the latest reading for the static getters.
 */
#include "platform/device/battery_manager.h"

#include "engine/host/application.h"

namespace OrbisUtil::Battery {

COMPONENT(BatteryManager)

void BatteryManager::Awake() {
  BehaviourSingleton::Awake();
  if (!IsDestroy) StartBatteryManagement();
}

void BatteryManager::StartBatteryManagement() {
  const Ref<BatteryManager> self = Instance();
  // Starting again while the loop runs leaves that loop alone.
  if (!self->updateProc.IsRunning()) self->updateProc = self->StartCoroutine(self->Poll());
}

Step BatteryManager::Poll() {
  while (true) {
    const engine::Battery battery = Application::battery();
    // A level of 0.456 becomes 46.
    batteryPower = battery.level < 0 ? 100 : std::round(battery.level * 100);
    isChargingBattery = battery.status == BatteryStatus::Charging;
    // Read anew each round, so a changed interval applies from the next wait.
    co_await Seconds(updateInterval);
  }
}

}  // namespace OrbisUtil::Battery

/*
 * Polls the device's battery at each update and shows level and charging state, within the range
 * and colours that Awake sets.
 */
#include "phone_frame/phone_powers_ui.h"

#include "platform/device/battery_manager.h"

namespace TAVRO::SceneHome::UI {

using OrbisUtil::Battery::BatteryManager;

COMPONENT(PhonePowersUI)

void PhonePowersUI::Awake() {
  UIBase::Awake();
  powerMeter->minValue = 0;
  powerMeter->maxValue = kFull;
  // A colour that fails to parse becomes white, which leaves only the icon to mark charging.
  chargingColor = Color::Parse(kChargingColor).value_or(Color::White());
  normalColor = Color::White();
}

void PhonePowersUI::Update() {
  const bool charging = BatteryManager::IsChargingBattery();
  SetActive(chargeingIcon, charging);
  SetSliderValue(powerMeter, BatteryManager::BatteryPower());
  SetColor(chargingGauge, charging ? chargingColor : normalColor);
}

}  // namespace TAVRO::SceneHome::UI

#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneHome::UI {

/// The phone frame's battery: a gauge that follows the device's battery level, tinted and marked
/// with a bolt while it charges.
class PhonePowersUI : public UIBase {
 public:
  static constexpr std::string_view kChargingColor = "#f488ff";
  static constexpr float kFull = 100;

 protected:
  void Awake() override;
  void Update() override;

 private:
  OptionalRef<GameObject> chargeingIcon;
  Ref<Slider> powerMeter;
  Ref<Graphic> chargingGauge;
  Color chargingColor = Color::White();
  Color normalColor = Color::White();
  FIELDS(PhonePowersUI, chargeingIcon, powerMeter, chargingGauge)
};

}  // namespace TAVRO::SceneHome::UI

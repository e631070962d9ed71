#pragma once

#include "ui_common/header/ap_count_down.h"
#include "ui_common/header/currency_base.h"

namespace TAVRO::Common::Header {

/// The AP counter: count over cap, a gauge, the subscription bonus and the time to the next
/// point. A regeneration tick shows at once; a bought amount plays the get clip.
class AP : public CurrencyBase {
 public:
  static bool IsAutoUpdate() { return Global<AutoUpdateFlag<AP>>().on; }
  static void SetIsAutoUpdate(bool on) { Global<AutoUpdateFlag<AP>>().on = on; }
  /// Cleared by the AP refill before it buys, so that the bought AP plays the get clip.
  static bool IsAutoRecovery();
  static void SetIsAutoRecovery(bool on);

  void SetupApGauge(float value);
  void SetHaveNum(int haveCount) override;
  Step NumUpProc(int oldCount, int nextCount, float changeInterval, float waitTime) override;
  Step NumDownProc(int oldCount, int nextCount, float changeInterval, float waitTime) override;
  void StartNumUp() override;
  int Total() const override;
  bool IsAutoUpdateOfKind() const override { return IsAutoUpdate(); }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void ShowTotalNow() override;
  void OnRise(int oldCount, int total) override;

 private:
  void ShowCountdown();
  Step Count(int oldCount, int nextCount, float changeInterval);

  OptionalRef<Slider> sliderAp;
  OptionalRef<ApCountDown> apCountdown;
  OptionalRef<Text> textNumVip;
  FIELDS(AP, sliderAp, apCountdown, textNumVip)
};

}  // namespace TAVRO::Common::Header

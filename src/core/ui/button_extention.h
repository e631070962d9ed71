#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/ui/widgets/button.h"

/// The game's button: the engine's, with events for the stages of a press and a fixed tint scheme.
class ButtonExtention : public Button {
 public:
  static constexpr float DefaultLongPressIntervalSeconds = 0.65f;

  /// Forgets the press in progress.
  void Initialize();
  bool IsPressing() const { return isPressing; }

  float LongPressIntervalSeconds() const { return longPressIntervalSeconds; }
  void SetLongPressIntervalSeconds(float seconds) { longPressIntervalSeconds = seconds; }
  void InitLongPressIntervalSeconds() {
    longPressIntervalSeconds = DefaultLongPressIntervalSeconds;
  }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

  Event<> onPress;
  Event<> onLongPress;
  /// In every frame after the long press, for as long as the press lasts.
  Event<> onLongPressing;
  /// When the finger lifts, wherever it is by then.
  Event<> onPressEnded;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Step WatchRelease();

  float longPressIntervalSeconds = DefaultLongPressIntervalSeconds;
  float pressingTime = 0;
  bool isEnableLongPress = true;
  bool isPressing = false;
  /// A pointer-up that came while the finger was still down, held until it lifts.
  std::optional<PointerEventData> onPointerUpEventData;
  FIELDS(ButtonExtention, longPressIntervalSeconds, onPress, onLongPress, onLongPressing,
         onPressEnded, onPointerUpEventData)
};

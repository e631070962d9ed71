#pragma once

#include "core/prelude.h"

/// Keeps its rectangle's anchors inside the part of the screen that no notch covers.
class SafeAreaBounds : public Component {
 public:
  /// All zero until it is first cached; nothing is applied until then.
  static Rect CachedSafeArea();
  /// Reads the device's safe area. True when it changed.
  static bool SetSafeAreaCache();
  static void ApplyAllSafeArea();

  void ApplySafeArea();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Clamping always starts from these, so that a rectangle grows back when the safe area does;
  // clamped from its last anchors, it would stay shrunk to the smallest area it ever met.
  Vec2 authoredMin{};
  Vec2 authoredMax{};
};

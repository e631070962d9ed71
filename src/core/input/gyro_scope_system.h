#pragma once

#include "core/prelude.h"

namespace WholeInput {

/// Tells a shake from the accelerometer: a run of quick reversals of direction.
class GyroScopeSystem {
 public:
  /// Which way the device leans about its depth axis. Nothing in the shake test uses it.
  NESTED_ENUM(Z_AxisSlopeDirType, Right = 0, Left = 1, Horizontal = 2)

  /// Forgets the run so far. The filters stay as they are.
  void InitShakeParameter();
  /// Once in each frame.
  void UpdateAcc();
  bool IsShake();

 private:
  static constexpr float ShakeInterval = 1;
  static constexpr int ShakeRequiredCount = 2;
  // Tuning for a lean and a threshold test that the shake test does not use.
  static constexpr float CheckSlopeValue = 22.5f;
  static constexpr float ShakeThreshold = 68.0f;
  static constexpr float Ratio = 0.025f;
  static constexpr float ToLimitLength = 0.2f;
  static constexpr float IsSlopeGravityValue = 0.9f;

  Vec3 acceleration{};
  Vec3 prevAcceleration{};
  int shakeCounter = 0;
  float prevTimer = 0;
  float lastTimer = 0;
  Vec3 lowPassFilteredAcc{};
  Vec3 highPassFilteredAcc{};
};

}  // namespace WholeInput

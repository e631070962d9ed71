#pragma once

#include "core/prelude.h"

namespace WholeInput {

/// Tells a shake from the accelerometer: a run of quick reversals of direction.
class GyroScopeSystem {
 public:
  /// Forgets the run so far. The filters stay as they are.
  void InitShakeParameter();
  /// Once in each frame.
  void UpdateAcc();
  bool IsShake();

 private:
  static constexpr float ShakeInterval = 1;
  static constexpr int ShakeRequiredCount = 2;

  Vec3 acceleration{};
  Vec3 prevAcceleration{};
  int shakeCounter = 0;
  float prevTimer = 0;
  float lastTimer = 0;
  Vec3 lowPassFilteredAcc{};
  Vec3 highPassFilteredAcc{};
};

}  // namespace WholeInput

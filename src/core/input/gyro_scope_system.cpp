/*
 * UpdateAcc splits off the quick part of the acceleration, and IsShake, called after it, counts
 * that part's reversals.
 */
#include "core/input/gyro_scope_system.h"

#include "engine/input/input.h"

namespace WholeInput {

void GyroScopeSystem::InitShakeParameter() {
  shakeCounter = 0;
  prevTimer = lastTimer = 0;
  acceleration = prevAcceleration = {};
}

void GyroScopeSystem::UpdateAcc() {
  constexpr float kLowPassShare = 0.1f;
  lowPassFilteredAcc = Lerp(lowPassFilteredAcc, Input::acceleration(), kLowPassShare);
  highPassFilteredAcc = Input::acceleration() - lowPassFilteredAcc;
}

bool GyroScopeSystem::IsShake() {
  if (glm::dot(highPassFilteredAcc, highPassFilteredAcc) < 1) return false;
  prevAcceleration = std::exchange(acceleration, highPassFilteredAcc);
  if (glm::dot(prevAcceleration, acceleration) >= 0) return false;

  prevTimer = std::exchange(lastTimer, Time::time());
  // After a pause the count starts again at 0: reversals at 5.0, 5.3 and 5.6 seconds count 0, 1,
  // 2, and the third is the shake.
  shakeCounter = lastTimer - prevTimer > ShakeInterval ? 0 : shakeCounter + 1;
  if (shakeCounter < ShakeRequiredCount) return false;
  InitShakeParameter();
  return true;
}

}  // namespace WholeInput

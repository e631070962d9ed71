#include "engine/model/look_at_head.h"

#include <cmath>

#include "engine/step/time.h"

namespace engine {
namespace {

/// Nearer than this to where it eases, the look is there.
constexpr float kSettled = 1e-3f;

}  // namespace

COMPONENT(LookAtHead)

void LookAtHead::LateUpdate() {
  if (!head) return;
  // A motion that posed the head this frame has replaced what was left there.
  if (!turned_ || head->localEulerAngles != left_) pose_ = head->localEulerAngles;
  const bool looking = active && target;
  const float goal = looking ? 1.0f : 0.0f;
  weight_ += (goal - weight_) * (1 - std::exp(-turnRate * Time::deltaTime()));
  if (std::abs(goal - weight_) < kSettled) weight_ = goal;
  head->localEulerAngles = pose_;
  turned_ = weight_ > 0;
  if (!turned_) return;
  if (looking) turn_ = Turn();
  head->SetLocalRotation(glm::slerp(glm::identity<Quat>(), turn_, weight_) * head->localRotation());
  left_ = head->localEulerAngles;
}

void LookAtHead::OnDisable() {
  if (head && turned_) head->localEulerAngles = pose_;
  turned_ = false;
  weight_ = 0;
}

Quat LookAtHead::Turn() const {
  const Ref<Transform> parent = head->parent();
  const Quat parentRotation = parent ? parent->rotation() : glm::identity<Quat>();
  const Vec3 toward = glm::inverse(parentRotation) * (target->position() - head->position());
  if (glm::length(toward) == 0) return glm::identity<Quat>();
  // Looking along -z: a target towards +x is a turn about +y by a negative angle.
  const float yaw = std::atan2(toward.x, -toward.z);
  const float pitch = std::atan2(toward.y, std::hypot(toward.x, toward.z));
  const float limitedYaw = glm::clamp(yaw, -glm::radians(maxYaw), glm::radians(maxYaw));
  const float limitedPitch = glm::clamp(pitch, -glm::radians(maxPitch), glm::radians(maxPitch));
  return glm::angleAxis(-limitedYaw, Vec3(0, 1, 0)) * glm::angleAxis(limitedPitch, Vec3(1, 0, 0));
}

}  // namespace engine

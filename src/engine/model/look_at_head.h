#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// Turns a head bone toward a target, on top of the pose the motion gave it this frame, by at
/// most `maxYaw` to either side and `maxPitch` up or down. Switched off, it eases back to the
/// motion's pose. The head looks along -z of its parent at rest, as the models face the camera.
class LookAtHead : public Component {
 public:
  bool isActive() const { return active; }
  void SetActive(bool on) { active = on; }
  /// How far the look is taken: 0 for the motion's pose alone, 1 for the full turn.
  float weight() const { return weight_; }

  OptionalRef<Transform> head;
  OptionalRef<Transform> target;
  bool active = true;
  float maxYaw = 60;    ///< Degrees.
  float maxPitch = 30;  ///< Degrees.
  /// The share of the remaining way covered in each second, as 1 - exp(-turnRate * seconds).
  float turnRate = 6;
  FIELDS(LookAtHead, head, target, active, maxYaw, maxPitch, turnRate)

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// The turn toward the target in the head's parent space, within the limits.
  Quat Turn() const;

  float weight_ = 0;
  /// The last turn taken toward a target, which easing back unwinds.
  Quat turn_{1, 0, 0, 0};
  /// The motion's pose of the head, and what this left there, to tell when a motion set it again.
  Vec3 pose_{0};
  Vec3 left_{0};
  bool turned_ = false;
};

}  // namespace engine

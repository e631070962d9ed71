#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// Lets a chain of bones, as hair or a ribbon, swing behind the body that carries it. Each bone
/// points at a weight that a spring pulls toward where the motion puts the bone's child; gravity
/// and damping act on it, and nothing collides. Switched off, the chain shows the motion's pose.
class BoneCloth : public Component {
 public:
  /// Back to the rest pose at once, with no swing left: for a character just placed somewhere.
  void Reset();

  /// The first bone of the chain. It, its first child, that child's first child and so on each
  /// turn so that the bone below trails behind; the last bone only follows.
  OptionalRef<Transform> root;
  /// Of the pull back toward the pose, per second squared per metre.
  float stiffness = 120;
  /// Of the speed lost each second.
  float damping = 8;
  /// In metres per second squared, in world space.
  Vec3 gravity{0};
  FIELDS(BoneCloth, root, stiffness, damping, gravity)

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Joint {
    Ref<Transform> bone;
    Ref<Transform> child;
    /// The bone's local rotation as the motion left it, before the swing turned it.
    Vec3 pose{0};
    /// What the swing left there, to tell when a motion posed the bone again.
    Vec3 left{0};
    Vec3 weight{0};
    Vec3 velocity{0};
  };

  /// The bones below `root`, found once.
  std::vector<Joint>& Joints();
  void Settle(Joint& joint);

  std::vector<Joint> joints_;
  bool settled_ = false;
};

}  // namespace engine

#include "engine/model/bone_cloth.h"

#include <algorithm>

#include "engine/step/time.h"

namespace engine {
namespace {

/// A frame longer than this, as after a pause, is taken in steps of this length.
constexpr float kLongestStep = 1.0f / 30;

}  // namespace

COMPONENT(BoneCloth)

void BoneCloth::Reset() {
  for (Joint& joint : Joints()) {
    joint.bone->localEulerAngles = joint.pose;
    Settle(joint);
  }
  settled_ = true;
}

void BoneCloth::LateUpdate() {
  std::vector<Joint>& joints = Joints();
  for (Joint& joint : joints) {
    // A motion that posed the bone this frame has replaced what the swing left there.
    if (joint.bone->localEulerAngles != joint.left) joint.pose = joint.bone->localEulerAngles;
    joint.bone->localEulerAngles = joint.pose;
  }
  if (!settled_) Reset();
  const float seconds = std::min(Time::deltaTime(), kLongestStep);
  for (Joint& joint : joints) {
    // Parents first: each bone swings from where its parent's swing left it.
    const Vec3 start = joint.bone->position();
    const Vec3 rest = joint.child->position();
    const float length = glm::length(rest - start);
    joint.velocity += ((rest - joint.weight) * stiffness + gravity) * seconds;
    joint.velocity *= std::max(0.0f, 1 - damping * seconds);
    joint.weight += joint.velocity * seconds;
    const Vec3 reach = joint.weight - start;
    if (length == 0 || glm::length(reach) == 0) continue;
    joint.weight = start + glm::normalize(reach) * length;
    const Quat turn = FromToRotation(rest - start, reach);
    joint.bone->SetRotation(turn * joint.bone->rotation());
    joint.left = joint.bone->localEulerAngles;
  }
}

void BoneCloth::OnDisable() {
  for (Joint& joint : joints_) {
    if (joint.bone) joint.bone->localEulerAngles = joint.pose;
  }
  settled_ = false;
}

std::vector<BoneCloth::Joint>& BoneCloth::Joints() {
  if (!joints_.empty() || !root) return joints_;
  for (Ref<Transform> bone = root; !bone->children().empty(); bone = bone->children().front()) {
    const Ref<Transform> child = bone->children().front();
    joints_.push_back({.bone = bone,
                       .child = child,
                       .pose = bone->localEulerAngles,
                       .left = bone->localEulerAngles});
  }
  return joints_;
}

void BoneCloth::Settle(Joint& joint) {
  joint.weight = joint.child->position();
  joint.velocity = Vec3(0);
  joint.left = joint.bone->localEulerAngles;
}

}  // namespace engine

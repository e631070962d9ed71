#pragma once

#include <string>

#include "engine/anim/clip_poser.h"
#include "engine/anim/motion_steps.h"

namespace engine {

/// One clip's place in time on one player.
class AnimationState : public Object {
 public:
  AnimationState(std::string name, Shared<const AnimationClip> clip)
      : name(std::move(name)), clip(std::move(clip)) {}

  float length() const { return clip->length; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  void SetNormalizedTime(float fraction) { time = fraction * length(); }

  const std::string name;
  const Shared<const AnimationClip> clip;
  float time = 0;
  /// 0 freezes the clip; below 0 it runs backwards.
  float speed = 1;
  bool loop = clip->loop;
  /// Playing.
  bool enabled = false;

 private:
  friend class ClipPlayer;

  int64_t startFrame_ = -1;
  MotionSteps steps_;
  bool hasMoved_ = false;
};

/// What Animation and Animator share: named clips that move with game time while it is enabled.
class ClipPlayer : public Component {
 public:
  /// In the layout's order.
  const std::vector<Ref<AnimationState>>& states();
  /// Empty when there is no such clip.
  Ref<AnimationState> State(std::string_view name);
  /// Replaces a clip of the same name.
  void AddClip(const Shared<const AnimationClip>& clip, std::string name);

  /// For the frame loop.
  static void AdvanceAll();

  ClipList clips;

 protected:
  void OnEnable() override;

  virtual void Advance(float seconds) = 0;
  /// The frame in which a clip begins does not count, so that it is seen playing at least once.
  void Begin(AnimationState& state);
  /// Moves, poses and raises events. True when a clip that does not loop has reached its end.
  bool Move(AnimationState& state, float seconds);
  void Pose(const AnimationState& state);

 private:
  std::vector<Ref<AnimationState>> states_;
  ClipPoser poser_;
  bool isListed_ = false;

  FIELDS(ClipPlayer, clips)
};

}  // namespace engine

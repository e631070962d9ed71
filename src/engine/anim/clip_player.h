#pragma once

#include <string>
#include <vector>

#include "engine/anim/clip_poser.h"
#include "engine/anim/motion_steps.h"
#include "engine/step/waits.h"

namespace engine {

/// One clip's place in time on one player.
class AnimationState : public Object {
 public:
  AnimationState(std::string name, Shared<const AnimationClip> clip)
      : name(std::move(name)), clip(std::move(clip)) {}

  float length() const { return clip ? clip->length : 0; }
  /// Runs past 1 as a clip that loops goes round; 0 for a clip without length.
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  void SetNormalizedTime(float fraction) { time = fraction * length(); }

  const std::string name;
  /// Empty for an animator's state that has no clip.
  const Shared<const AnimationClip> clip;
  /// In seconds; a clip that is not looping holds its last pose from its length on.
  float time = 0;
  /// 0 freezes the clip; below 0 it runs backwards, from the end when it starts at 0.
  float speed = 1;
  bool loop = clip && clip->loop;
  /// Playing.
  bool enabled = false;

 private:
  friend class ClipPlayer;

  int64_t startFrame_ = -1;
  MotionSteps steps_;
  bool hasMoved_ = false;
};

class ClipPlayer;

/// What a step awaits for an event of a clip. It ends when the event is raised, and also when it
/// can no longer be: the player is destroyed or no longer has the clip.
class ClipEventWait : public Waitable {
 public:
  ClipEventWait(const Ref<ClipPlayer>& player, Shared<const AnimationClip> clip, std::string call)
      : player_(player), clip_(std::move(clip)), call_(std::move(call)) {}

  bool KeepWaiting() override;
  /// The event was raised.
  bool heard() const { return heard_; }

 private:
  friend class ClipPlayer;

  Weak<ClipPlayer> player_;
  Shared<const AnimationClip> clip_;
  std::string call_;
  bool heard_ = false;
};

/// What Animation and Animator share: named clips that move with game time while it is enabled,
/// and the events they raise on the object.
class ClipPlayer : public Component {
 public:
  /// In the layout's order.
  const std::vector<Ref<AnimationState>>& states();
  /// Empty when there is no such clip.
  Ref<AnimationState> State(std::string_view name);
  /// Replaces a clip of the same name.
  void AddClip(const Shared<const AnimationClip>& clip, std::string name);
  /// Empty when there is no clip of that name.
  virtual Shared<const AnimationClip> GetClip(std::string_view name);
  /// Whether one of this player's states plays the clip.
  virtual bool HasClip(const AnimationClip& clip);

  /// The events this player raises for the clip: the clip's own until SetEvents or AddEvent gives
  /// the player a copy of its own. The clip, which other objects share, never changes.
  const std::vector<ClipEvent>& Events(const AnimationClip& clip) const;
  /// Keeps them in order of time; events of one time keep their order.
  void SetEvents(const Shared<const AnimationClip>& clip, std::vector<ClipEvent> events);
  void AddEvent(const Shared<const AnimationClip>& clip, ClipEvent event);
  /// Back to the clip's own events.
  void ResetEvents(const AnimationClip& clip);

  /// Ends when a clip of this player raises an event that calls `call`.
  Ref<ClipEventWait> WaitForEvent(Shared<const AnimationClip> clip, std::string call);

  /// For the frame loop.
  static void AdvanceAll();

  ClipList clips;
  /// Moves on real time, which the time scale neither slows nor stops.
  bool unscaledTime = false;

 protected:
  void OnEnable() override;

  virtual void Advance(float seconds) = 0;
  /// The frame in which a clip begins does not count, so that it is seen playing at least once.
  void Begin(AnimationState& state, float weight = 1);
  /// Moves, poses and raises events. True when a clip that does not loop has reached its end.
  bool Move(AnimationState& state, float seconds, float weight = 1);
  /// `weight` below 1 blends the numbers towards the clip from what the object shows.
  void Pose(const AnimationState& state, float weight = 1);
  /// Moves what the state's clip drives and `keep`'s does not `weight` of the way back to where it
  /// stood before this player drove it. Nothing for a clip that poses only now and then.
  void Rest(const AnimationState& state, const AnimationState* keep, float weight);
  /// The same for what this player drove before and neither state's clip drives now.
  void RestOthers(const AnimationState& first, const AnimationState* second, float weight);
  /// Calls the operations that the events after `from` up to and including `to` name, on every
  /// component of the object, whichever way time runs. The list is copied first, for an event may
  /// destroy its receiver, the object or the clip.
  void RaiseEvents(const Shared<const AnimationClip>& clip, float from, float to);

 private:
  struct OwnEvents {
    Shared<const AnimationClip> clip;
    std::vector<ClipEvent> events;
  };

  void Deliver(const ClipEvent& event, const AnimationClip& clip);

  std::vector<Ref<AnimationState>> states_;
  std::vector<OwnEvents> ownEvents_;
  std::vector<Weak<ClipEventWait>> eventWaits_;
  ClipPoser poser_;
  bool isListed_ = false;

  FIELDS(ClipPlayer, clips, unscaledTime)
};

}  // namespace engine

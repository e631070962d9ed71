#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_player.h"

namespace engine {

/// A state machine over clips, in layers. Each layer is always in one state, at first its first,
/// and holds a finished clip's last pose. A state without a clip is allowed and shows nothing.
/// Without a controller, the animator's `clips` and `transitions` make its one layer.
class Animator : public ClipPlayer {
 public:
  using Transition = AnimatorTransition;

  struct StateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    /// Empty for a layer that has no states, and for the next state outside a cross-fade.
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    /// In seconds.
    float length = 0;
    /// Counts on past 1 while the clip loops or holds its end. A state without a clip is at 1.
    float normalizedTime = 1;
    bool loop = false;
    /// The state's own speed times the animator's.
    float speed = 1;
  };

  /// What a layer shows now: its state's clip and, during a cross-fade, the next one's.
  struct ClipWeight {
    Shared<const AnimationClip> clip;
    /// Within the clip, in seconds.
    float time = 0;
    /// The weights of a layer add up to 1.
    float weight = 1;
  };

  static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

  /// Switches at once, from `normalizedTime` of the state. `layer` -1 is the first layer that has
  /// the state. A name or hash that names no state there is ignored.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  /// The time is a normalised time, not a layer.
  void Play(std::string_view state, float normalizedTime) = delete;
  /// Blends into the state over `seconds` of game time, starting it at `fixedTime` seconds. A
  /// duration of 0 switches at once. The same rules for names, hashes and layers as Play.
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                            float fixedTime = 0);
  void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float fixedTime = 0);

  /// Of the state a layer is in; during a cross-fade, the one it leaves.
  StateInfo GetCurrentStateInfo(int layer = 0);
  /// The state a cross-fade leads to; an empty name outside one.
  StateInfo GetNextStateInfo(int layer = 0);
  bool IsInTransition(int layer = 0);
  /// Of the cross-fade's duration, 0 to 1; 0 outside one.
  float GetTransitionProgress(int layer = 0);
  std::vector<ClipWeight> GetClipWeights(int layer = 0);
  int layerCount();
  /// -1 when there is none of that name.
  int GetLayerIndex(std::string_view name);
  bool HasState(int layer, int stateHash);

  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// A flag that the first transition to take it resets.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  /// The one the layout names by `controller`, or one of `clips` and `transitions`.
  Shared<const AnimatorController> runtimeController();
  /// Layers that have a state of the same name go on in it, at the same time, as they do when an
  /// override table replaces a clip; the others start over in their first state. Null goes back
  /// to `clips`.
  void SetController(Shared<const AnimatorController> controller);
  /// Every clip of the controller once.
  std::vector<Shared<const AnimationClip>> animationClips();
  Shared<const AnimationClip> GetClip(std::string_view name) override;
  bool HasClip(const AnimationClip& clip) override;

  /// 0 freezes every layer; below 0 they run backwards.
  float speed = 1;
  /// What a state's clip does not drive, and an earlier state's did, goes back to where it stood
  /// before this animator first drove it: a cross-fade then blends two whole poses, as a body's
  /// motions need, and a switch leaves nothing of the state before.
  bool writeDefaults = false;
  /// A float parameter that multiplies the speed once it has been set.
  std::string speedParameter;
  std::vector<Transition> transitions;
  /// The name of a controller of the *.controllers files; empty for `clips`.
  std::string controller;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

 private:
  struct Layer {
    /// One per state of the controller's layer, in its order.
    std::vector<Ref<AnimationState>> states;
    Ref<AnimationState> current;
    /// During a cross-fade.
    Ref<AnimationState> next;
    float fadeDuration = 0;
    float fadeElapsed = 0;
  };

  std::vector<Layer>& Layers();
  void Build(const Shared<const AnimatorController>& controller);
  /// The layer and state of a name or hash, or nothing when no layer (of those allowed) has it.
  template <class Key>
  std::optional<std::pair<int, int>> Locate(const Key& key, int layer);
  template <class Key>
  void PlayAt(const Key& key, int layer, float normalizedTime);
  void Enter(int layer, int state, float seconds, float fadeSeconds);
  void Reset(Layer& layer);
  void AdvanceLayer(int index, float seconds);
  bool TakeTransition(int index, bool ended);
  /// Set by SetTrigger, or declared so by the controller.
  bool IsTrigger(const std::string& name);
  /// The animator's speed alone for no state.
  float StateSpeed(int layer, const AnimationState* state) const;
  StateInfo InfoOf(int layer, const Ref<AnimationState>& state);

  Shared<const AnimatorController> controller_;
  std::vector<Layer> layers_;
  std::map<std::string, float> parameters_;
  /// Set by SetTrigger; the controller's own triggers count as well.
  std::set<std::string> triggers_;

  FIELDS(Animator, speed, writeDefaults, speedParameter, transitions, controller)
};

}  // namespace engine

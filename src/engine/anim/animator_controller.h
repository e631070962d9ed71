// The shape of an animator's state machine, kept in *.controllers files. See docs/layouts.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/reflect/fields.h"

namespace engine {

/// `<Field name="transitions" from="Open" to="Idle"/>` on an Animator, or `<Transition>` in a
/// layer.
struct AnimatorTransition {
  /// Empty for any other state.
  std::string from;
  std::string to;
  /// A parameter that must have `value`; without one the transition waits for the clip's end.
  /// A trigger that it takes is reset.
  std::string when;
  bool value = true;
  /// Of the cross-fade, in seconds; 0 switches at once.
  float duration = 0;
  FIELDS(AnimatorTransition, from, to, when, value, duration)
};

/// Layers of named states, each with a clip or none. Shared by every animator that uses it; an
/// override table makes a new one.
struct AnimatorController {
  struct State {
    std::string name;
    /// Empty for a state that shows nothing.
    Shared<const AnimationClip> clip;
    /// Multiplies the animator's speed.
    float speed = 1;
    int nameHash = 0;
    /// Of "layer.state".
    int fullPathHash = 0;
  };
  struct Layer {
    std::string name;
    /// The first is where the layer starts.
    std::vector<State> states;
    std::vector<AnimatorTransition> transitions;

    /// Null when the layer has no such state.
    const State* Find(std::string_view name) const;
    /// By the hash of the name or of the full path.
    const State* Find(int hash) const;
  };

  /// Throws when no *.controllers file has it.
  static Shared<const AnimatorController> Find(std::string_view name);
  /// One layer, "Base Layer", of the clips in order, then a state without a clip for each other
  /// name that the transitions use.
  static Shared<const AnimatorController> FromClips(const ClipList& clips,
                                                    std::vector<AnimatorTransition> transitions);
  /// The same name for the same text, in every run: what state hashes are made of.
  static int StringToHash(std::string_view text);

  /// Every clip of its states once, in order of layers and states.
  std::vector<Shared<const AnimationClip>> animationClips() const;
  /// Fills in the hashes from the names.
  void Hash();

  std::string name;
  std::vector<Layer> layers;
  /// The names of the parameters that transitions reset once they take them.
  std::vector<std::string> triggers;
};

/// Replaces clips of a controller's states by others, keyed by the clip each replaces.
class AnimatorOverrideController {
 public:
  struct Override {
    Shared<const AnimationClip> original;
    /// Empty keeps the original.
    Shared<const AnimationClip> replacement;
  };

  explicit AnimatorOverrideController(Shared<const AnimatorController> base);

  /// One entry per clip of the base controller, in its order.
  const std::vector<Override>& GetOverrides() const { return overrides_; }
  /// Entries whose original is not a clip of the base are ignored.
  void ApplyOverrides(const std::vector<Override>& overrides);
  /// By the original clip's name; false when the base has no such clip.
  bool Set(std::string_view originalName, Shared<const AnimationClip> replacement);

  const Shared<const AnimatorController>& base() const { return base_; }
  /// The base controller with the replacements in its states, to give to an Animator.
  Shared<const AnimatorController> controller() const;

 private:
  Shared<const AnimatorController> base_;
  std::vector<Override> overrides_;
};

}  // namespace engine

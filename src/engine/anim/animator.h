#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"

namespace engine {

/// A state machine over its clips. It is always in one state, at first that of the first clip, and
/// holds a finished clip's last pose. A state without a clip is allowed and shows nothing.
class Animator : public ClipPlayer {
 public:
  /// `<Field name="transitions" from="Open" to="Idle"/>`
  struct Transition {
    /// Empty for any other state.
    std::string from;
    std::string to;
    /// A flag that must have `value`; without one the transition waits for the clip's end.
    std::string when;
    bool value = true;
    FIELDS(Transition, from, to, when, value)
  };

  struct StateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string name;
    float length = 0;
    /// Counts on past 1. A state without a clip is at 1.
    float normalizedTime = 1;
    bool loop = false;
  };

  void Play(std::string_view state, float normalizedTime = 0);
  StateInfo GetCurrentStateInfo();

  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }

  float speed = 1;
  /// A float parameter that multiplies the speed once it has been set.
  std::string speedParameter;
  std::vector<Transition> transitions;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds) override;

 private:
  std::string current_;
  std::map<std::string, float> parameters_;

  FIELDS(Animator, speed, speedParameter, transitions)
};

}  // namespace engine

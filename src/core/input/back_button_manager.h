#pragma once

#include <vector>

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO {

/// The stack of what the back key does. A press removes the top action and runs it; an action that
/// wants to stay pushes itself again. Use `{this, &X::F}` for one that must be found again.
class BackButtonManager : public BehaviourSingleton<BackButtonManager> {
 public:
  /// Pushes the action, and lifts the stop. An empty one is ignored.
  static void SetBackAction(Action<> action);
  /// Pops the action if it is on top.
  static void DelBackAction(const Action<>& action);
  /// Removes its topmost occurrence, wherever it lies. False when it is not on the stack.
  static bool DelItemBackAction(const Action<>& action);
  /// Pops everything above its topmost occurrence. False when it is not on the stack.
  static bool DelRangeBackAction(const Action<>& action);
  static void AllDeleteBackAction() { backActions().clear(); }
  static void Init();

  /// While set, the back key does nothing; the next push lifts it.
  static void BackStop(bool stop);
  /// Lets the next press through although the simple loading overlay shows.
  static void LoadIgnore(bool ignore);
  /// The top is last.
  static std::vector<Action<>>& backActions() { return Instance()->BackActions; }

 protected:
  void Update() override;

 private:
  std::vector<Action<>> BackActions;
  FIELDS(BackButtonManager, BackActions)
};

}  // namespace TAVRO

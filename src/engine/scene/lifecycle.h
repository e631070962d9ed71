#pragma once

#include "engine/scene/game_object.h"

namespace engine {

/// Calls the components' lifecycle methods. An error in one of them is reported and ends only it.
class Lifecycle {
 public:
  // For the host.
  static void NotifyPause(bool paused);
  static void NotifyQuit();

  // For the scene classes.
  /// Brings the components' state in line with the active and enabled flags.
  static void Refresh(GameObject& object);
  static void Refresh(const std::vector<Ref<GameObject>>& objects);
  static void Refresh(Component& component);
  static void NotifyParentChanged(GameObject& object);
  /// Disables the component and runs OnDestroy, once.
  static void Retire(Component& component);
  static void DestroyLater(const Object* object);

  // For the frame loop.
  static void Update();
  static void LateUpdate();
  static void FlushDestroyed();

 private:
  static void Propagate(GameObject& object, std::vector<Ref<Component>>& affected);
  static void Wake(Component& component);
  static void StartPending();
  static void CallStarted(void (Component::*method)());
  static std::vector<Ref<Component>> AwakeComponents(const std::vector<Ref<GameObject>>& roots);
};

}  // namespace engine

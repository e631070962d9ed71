#pragma once

#include "core/prelude.h"

/// A component of which one is placed in a scene; it lives and dies with that scene.
template <class T>
class SingletonBase : public Component {
 public:
  /// Empty when there is none.
  static Ref<T> Instance() {
    return IsInstance() ? Global<InstanceSlot>().s_sInstance.Lock() : nullptr;
  }
  static bool IsInstance() { return static_cast<bool>(Global<InstanceSlot>().s_sInstance); }

 protected:
  /// Registers this one, or destroys its object at once when another is alive.
  virtual bool CheckInstance() {
    if (IsInstance()) {
      DestroyImmediate(gameObject());
      return false;
    }
    Global<InstanceSlot>().s_sInstance = static_cast<T*>(this);
    return true;
  }
  virtual void AwakeChild() {}

  void Awake() final {
    if (CheckInstance()) AwakeChild();
  }

 private:
  struct InstanceSlot {
    Weak<T> s_sInstance;
  };
};

#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/scene/scenes.h"

/// A component of which one exists, made on first use on an object that survives scene loads. One
/// placed in a scene serves instead if it wakes first; later copies destroy themselves.
template <class T>
class BehaviourSingleton : public BehaviourBase {
 public:
  static Ref<T> Instance() {
    CreateInstance();
    return Current();
  }
  static bool IsExistInstance() { return static_cast<bool>(Current()); }

  /// The new component's wake step registers it; it is stored again here, so that one whose own
  /// wake step does not reach this class's is the instance too. One that let itself go as it woke
  /// (DestroySingleton) is not: stored, it would pass for the instance until the end of the frame.
  static void CreateInstance() {
    if (Current()) return;
    const Ref<T> component =
        GameObject::CreateIn(Scenes::Persistent(), ObjectName())->template AddComponent<T>();
    if (!component->IsDestroy) Current() = component;
  }
  /// The object's name: the `kObjectName` of T where it gives one, else T's type name.
  static std::string ObjectName() {
    if constexpr (requires { T::kObjectName; }) {
      return std::string(T::kObjectName);
    } else {
      return TypeName(typeid(T));
    }
  }
  static void DestroySingleton() {
    const Ref<T> instance = Current();
    if (!instance) return;
    instance->IsDestroy = true;
    Destroy(instance->gameObject());
    Current() = nullptr;
  }
  static void SetDestroyOnLoad(const Ref<GameObject>& object) { Scenes::MakePersistent(object); }

  /// For a step that must outlive the component or scene that asks for it.
  static Coroutine StartCoroutineByInstance(engine::detail::StepBase step) {
    return Instance()->StartCoroutine(std::move(step));
  }
  static void StopCoroutineByInstance(const Coroutine& handle) { handle.Stop(); }
  static void StopAllCoroutinesByInstance() { Instance()->StopAllCoroutines(); }
  static void StopAllCoroutinesByInstanceIfExist() {
    if (IsExistInstance()) StopAllCoroutinesByInstance();
  }

  /// Set on a duplicate and by DestroySingleton. An override of Awake stops when it finds it set.
  bool IsDestroy = false;

 protected:
  void Awake() override {
    if (!Current()) {
      SetDestroyOnLoad(gameObject());
      Current() = static_cast<T*>(this);
    } else if (Current().object() != this) {
      IsDestroy = true;
      Destroy(gameObject());
    }
  }
  void OnDestroy() override {
    BehaviourBase::OnDestroy();
    if (Current().object() == this) Current() = nullptr;
  }

 private:
  struct InstanceSlot {
    Weak<T> instance;
  };
  static Weak<T>& Current() { return Global<InstanceSlot>().instance; }
};

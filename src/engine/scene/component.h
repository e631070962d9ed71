#pragma once

#include <string>

#include "engine/base/registry.h"
#include "engine/object/event.h"
#include "engine/reflect/fields.h"
#include "engine/step/waits.h"

namespace engine {

class DrawComponent;
class GameObject;
class Transform;

/// A piece of behaviour on a GameObject.
///
/// Awake runs as soon as the object is active, inside AddComponent or Instantiate; when a whole
/// tree becomes active, every Awake runs (parents first) before any OnEnable. Start runs later in
/// the frame or early in the next, after the creator's remaining code. When the component is
/// destroyed it is disabled, OnDestroy runs (if Awake did), its steps stop and the references and
/// callbacks among its FIELDS are dropped.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  const Ref<GameObject>& gameObject() const { return gameObject_; }
  /// Empty once the object is destroyed.
  const Ref<Transform>& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabledNow_; }
  /// Whether it is a DrawComponent. Kept here, as drawing and hit testing ask it of every
  /// component of every object in every frame, where a cast would cost the most.
  bool isDrawComponent() const { return isDrawComponent_; }

  /// Runs the step to its first wait. It ends with the component, or when the object is
  /// deactivated. On an inactive object nothing is started.
  Coroutine StartCoroutine(detail::StepBase step);
  void StopCoroutine(const Coroutine& coroutine) { coroutine.Stop(); }
  void StopAllCoroutines() { steps_.StopAll(); }

  // As on GameObject; defined in game_object.h.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  /// The field table of the component's class, or nothing when the class has no COMPONENT line.
  std::optional<Value> Reflect();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The object or one of its ancestors was given another parent.
  virtual void OnTransformParentChanged() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  void RequestDestroy() override;
  void DestroyNow() override;

 private:
  friend class Lifecycle;
  friend class GameObject;
  friend class DrawComponent;

  void Release();

  Ref<GameObject> gameObject_;
  StepHost steps_;
  bool enabled_ = true;
  bool enabledNow_ = false;
  bool awake_ = false;
  bool waking_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool dying_ = false;
  bool isDrawComponent_ = false;

  FIELDS(Component, enabled_)
};

/// What layouts and Instantiate need to make a component.
struct ComponentType {
  const std::type_info* id;
  Ref<Component> (*create)();
  TypeInfoGetter fields;

  /// Null when the class has no COMPONENT line.
  static const ComponentType* Of(const Component& component);
  /// By class name, with as many of its namespaces as it takes to tell it apart: "Text",
  /// "Pickup.MoviePlayer". A class's full name always finds it. Throws when none or several match.
  static const ComponentType& Named(std::string_view name);
};

template <class T>
Ref<Component> NewComponent() {
  return New<T>();
}

}  // namespace engine

/// In the class's .cpp file, where the types of all its reference fields are complete.
#define COMPONENT(...)                                                                          \
  REGISTER(::engine::ComponentType, &typeid(__VA_ARGS__), &::engine::NewComponent<__VA_ARGS__>, \
           &::engine::TypeOf<__VA_ARGS__>)

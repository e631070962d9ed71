#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/base/type_name.h"

/// The root of the game's own component classes.
class ObjectSetBase : public Component {};

/// Base of nearly every component. Its static helpers do nothing for an empty or destroyed object,
/// and callers rely on that.
class BehaviourBase : public ObjectSetBase {
 public:
  /// The `T` on this object or below whose object is named `key`, or "parent/name"; of several, the
  /// last. Lookups are cached per type until UpdateObjects.
  template <class T>
  Ref<T> Get(std::string_view key) {
    return static_cast<T*>(Cached<T>().Find(key));
  }
  template <class T>
  Ref<T> Get() {
    const std::vector<Ref<T>> all = Gets<T>();
    return all.empty() ? nullptr : all.front();
  }
  /// One entry per key, so a component whose object has a parent appears twice.
  template <class T>
  std::vector<Ref<T>> Gets() {
    std::vector<Ref<T>> all;
    for (const auto& entry : Cached<T>().entries)
      all.push_back(static_cast<T*>(entry.second.object()));
    return all;
  }
  template <class T>
  void UpdateObjects() {
    ComponentsByKey& cache = Cache()[TypeName(typeid(T))] = {};
    for (const Ref<T>& component : GetComponentsInChildren<T>(true)) cache.Add(component);
  }
  /// The cache's contents, for debugging.
  std::string ToString() const;

  void SetEnable(std::string_view key, bool flag) { SetEnable(Get<Component>(key), flag); }
  static void SetEnable(const Ref<Component>& behaviour, bool flag);
  static void SetActive(const Ref<GameObject>& object, bool flag);
  static void SetActive(const Ref<Component>& component, bool flag);

  template <class T>
  static void AddComponent(const Ref<GameObject>& object) {
    if (object) object->AddComponent<T>();
  }
  /// Those on the object itself, active or not.
  template <class T>
  static std::vector<Ref<T>> GetComponents(const Ref<GameObject>& object) {
    return object ? object->GetComponents<T>() : std::vector<Ref<T>>();
  }

  /// A copy without "(Clone)" in its name; it wakes below `parent`, in the template's local place.
  static Ref<GameObject> Instantiate(const Ref<GameObject>& original,
                                     const Ref<Transform>& parent = nullptr);
  template <class T>
  static Ref<T> Instantiate(const Ref<GameObject>& original,
                            const Ref<Transform>& parent = nullptr) {
    const Ref<GameObject> copy = Instantiate(original, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  template <std::derived_from<Component> T>
  static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr) {
    return original ? Instantiate<T>(original->gameObject(), parent) : nullptr;
  }

  // Uniform scales that turn one length into another, or make a box fit inside or cover another.
  static void Fit(const Ref<Transform>& transform, int src, int dest);
  static void FitToNearest(const Ref<Transform>& transform, int srcW, int srcH, int destW,
                           int destH);
  static void FitToFar(const Ref<Transform>& transform, int srcW, int srcH, int destW, int destH);

 protected:
  /// Drops the cache: a lookup after this fails.
  void OnDestroy() override { cachedObjects.reset(); }

 private:
  struct ComponentsByKey {
    void Add(const Ref<Component>& component);
    Component* Find(std::string_view key) const;

    /// In the order the keys first appeared.
    std::vector<std::pair<std::string, Weak<Component>>> entries;
  };

  using Caches = std::map<std::string, ComponentsByKey>;

  template <class T>
  const ComponentsByKey& Cached() {
    const std::string type = TypeName(typeid(T));
    if (!Cache().contains(type)) UpdateObjects<T>();
    return Cache()[type];
  }
  Caches& Cache();

  std::optional<Caches> cachedObjects{std::in_place};
};

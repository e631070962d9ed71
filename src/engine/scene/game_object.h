#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A node of a scene: a Transform and any other components. It lives until it, an ancestor or its
/// scene is destroyed, whether or not anyone holds a Ref to it.
class GameObject final : public Object {
 public:
  /// Below `parent`, whose layer it takes, or else at the top level of the active scene.
  static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = nullptr);
  static Ref<GameObject> CreateIn(const Ref<Scene>& scene, std::string name);

  /// The first active object of that name in any loaded scene.
  static Ref<GameObject> Find(std::string_view name);
  static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  /// Empty once the object is destroyed.
  const Ref<Transform>& transform() const { return transform_; }
  Ref<Scene> scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// The transform comes first.
  const std::vector<Ref<Component>>& components() const { return components_; }
  /// How many of them are DrawComponents. Drawing and hit testing walk every object in every
  /// frame, and need not read the components of the many that have none.
  int drawComponentCount() const { return drawComponents_; }
  template <class T>
  Ref<T> AddComponent() {
    Ref<T> component = New<T>();
    Attach(component);
    return component;
  }
  /// Adds a component that belongs to no object yet, and wakes it if this one is active.
  void Attach(const Ref<Component>& component);

  // Subclasses of `T` match. Searches go depth first and begin with this object.
  template <class T>
  Ref<T> GetComponent() const {
    return Cast<T>(First(&Is<T>, Reach::Self, true));
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return Cast<T>(First(&Is<T>, Reach::Descendants, includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return Cast<T>(First(&Is<T>, Reach::Ancestors, includeInactive));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Reach::Self, true);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return All<T>(Reach::Descendants, includeInactive);
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    Ref<T> component = GetComponent<T>();
    return component ? component : AddComponent<T>();
  }

  /// This object and all below it, depth first.
  std::vector<Ref<GameObject>> SelfAndDescendants();

  GameObject();
  ~GameObject() override;

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scenes;
  friend class Transform;

  enum class Reach { Self, Descendants, Ancestors };
  using Filter = bool (*)(Component*);

  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  template <class T>
  static Ref<T> Cast(Component* component) {
    return static_cast<T*>(component);
  }
  template <class T>
  std::vector<Ref<T>> All(Reach reach, bool includeInactive) const {
    std::vector<Component*> found;
    Search(&Is<T>, reach, includeInactive, &found);
    std::vector<Ref<T>> components;
    for (Component* component : found) components.push_back(Cast<T>(component));
    return components;
  }
  Component* First(Filter filter, Reach reach, bool includeInactive) const {
    return Search(filter, reach, includeInactive, nullptr);
  }
  /// Collects every match in `all`, or without it returns the first.
  Component* Search(Filter filter, Reach reach, bool includeInactive,
                    std::vector<Component*>* all) const;

  static Ref<GameObject> CreateUnplaced(std::string name);
  void MoveTo(Scene& scene);
  void RequestDestroy() override;
  void DestroyNow() override;
  void TakeApart();

  Ref<Transform> transform_;
  std::vector<Ref<Component>> components_;
  Scene* scene_ = nullptr;  // Only on top-level objects; a scene destroys them before it goes.
  int drawComponents_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

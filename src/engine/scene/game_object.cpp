/*
 * Builds, searches and takes apart the tree of objects in a scene. An object is first made
 * unplaced, with just its transform, and then joins either a parent or the top level of a scene.
 * Active state is cached per object and kept up to date by Lifecycle::Refresh, which must follow
 * any change to activeSelf_ or dying_. Destruction sends the callbacks to the whole tree before
 * links are cut.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

void AppendTree(GameObject& object, std::vector<Ref<GameObject>>& objects) {
  objects.emplace_back(&object);
  // Parents come before their children, an order that callers pass on in their results.
  for (const Ref<Transform>& child : object.transform()->children()) {
    AppendTree(*child->gameObject(), objects);
  }
}

template <class Predicate>
std::vector<Ref<GameObject>> ActiveObjectsWhere(Predicate matches) {
  std::vector<Ref<GameObject>> objects;
  for (const Ref<GameObject>& root : Scenes::AllRoots()) AppendTree(*root, objects);
  // Filtering comes after the walk, so each call visits every object of every root, and the order
  // of the tree is kept.
  std::erase_if(objects, [&](const Ref<GameObject>& object) {
    return !object->activeInHierarchy() || !matches(*object);
  });
  return objects;
}

}  // namespace

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::CreateUnplaced(std::string name) {
  Ref<GameObject> object = New<GameObject>();
  object->name = std::move(name);
  object->transform_ = New<Transform>();
  object->transform_->gameObject_ = object;
  // The transform must be entry 0, as Lifecycle::Propagate skips the first entry. It is linked by
  // hand and not through Attach, so it is never woken.
  object->components_.push_back(object->transform_);
  return object;
}

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent) {
  if (!parent) return CreateIn(Scenes::Active(), std::move(name));
  Ref<GameObject> object = CreateUnplaced(std::move(name));
  object->layer = parent->gameObject()->layer;
  // Copying the flag is enough without a Refresh, as there is no component yet that could be
  // woken.
  object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  object->transform_->parent_ = parent.get();
  object->transform_->JoinSiblings();
  return object;
}

Ref<GameObject> GameObject::CreateIn(const Ref<Scene>& scene, std::string name) {
  Ref<GameObject> object = CreateUnplaced(std::move(name));
  object->MoveTo(*scene);
  object->activeInHierarchy_ = scene->isRunning();
  return object;
}

void GameObject::MoveTo(Scene& scene) {
  // A new object has neither scene nor parent and so no siblings to leave. Leaving comes before
  // the links change and joining after, so that each works on the right list. Active state is left
  // to the caller.
  if (scene_ || transform_->parent_) transform_->LeaveSiblings();
  transform_->parent_ = nullptr;
  scene_ = &scene;
  transform_->JoinSiblings();
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  const auto found = ActiveObjectsWhere([name](GameObject& object) { return object.name == name; });
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
  return ActiveObjectsWhere([tag](GameObject& object) { return object.tag == tag; });
}

Ref<Scene> GameObject::scene() const {
  // Only the top-level object holds the scene, so the search starts from the root.
  return transform_ ? transform_->root()->gameObject()->scene_ : nullptr;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || dying_) return;
  activeSelf_ = active;
  transform_->SetObjectActiveSelf(active);
  // Below an inactive parent this changes nothing yet; the flag takes effect once the parent
  // becomes active.
  Lifecycle::Refresh(*this);
}

void GameObject::Attach(const Ref<Component>& component) {
  if (IsDestroyed())
    throw std::logic_error("cannot add a component to the destroyed object " + name);
  component->gameObject_ = this;
  components_.push_back(component);
  drawComponents_ += component->isDrawComponent();
  // Comes last because it may run Awake and OnEnable at once, and these can already find the
  // component on its object.
  Lifecycle::Refresh(*component);
}

std::vector<Ref<GameObject>> GameObject::SelfAndDescendants() {
  std::vector<Ref<GameObject>> objects;
  if (transform_) AppendTree(*this, objects);
  return objects;
}

Component* GameObject::Search(Filter filter, Reach reach, bool includeInactive,
                              std::vector<Component*>* all) const {
  if (!transform_) return nullptr;
  // The starting object is searched even if it is inactive, whatever `includeInactive` says.
  for (const Ref<Component>& component : components_) {
    if (!filter(&*component)) continue;
    if (!all) return &*component;
    // While collecting, the result stays null, so the early returns below never cut the search
    // short.
    all->push_back(&*component);
  }
  if (reach == Reach::Descendants) {
    for (const Ref<Transform>& child : transform_->children_) {
      // Tests only the child's own flag, so active children are still found below an inactive
      // starting object, as in a tree that has not woken.
      if (!includeInactive && !child->gameObject()->activeSelf_) continue;
      if (Component* found = child->gameObject()->Search(filter, reach, includeInactive, all))
        return found;
    }
  }
  for (Transform* above = transform_->parent_; reach == Reach::Ancestors && above;
       above = above->parent_) {
    // An inactive ancestor is passed over, but the climb goes on above it.
    if (!includeInactive && !above->gameObject()->activeInHierarchy_) continue;
    if (Component* found = above->gameObject()->Search(filter, Reach::Self, true, all))
      return found;
  }
  return nullptr;
}

void GameObject::RequestDestroy() { Lifecycle::DestroyLater(this); }

// The whole tree is disabled, and then told, before any of it is taken apart: OnDisable and
// OnDestroy can still use the objects around them.
void GameObject::DestroyNow() {
  if (dying_) return;
  // Must be set before the Refresh, which then counts this object and all below it as inactive and
  // calls OnDisable.
  dying_ = true;
  Lifecycle::Refresh(*this);
  for (const Ref<GameObject>& object : SelfAndDescendants()) {
    // Walks a copy of the list, as OnDestroy may add or remove components.
    for (const Ref<Component>& component : std::vector(object->components_))
      Lifecycle::Retire(*component);
  }
  // Gathered again because the callbacks may have changed the tree, and before the links are cut,
  // after which the descendants could not be reached.
  const std::vector<Ref<GameObject>> tree = SelfAndDescendants();
  if (transform_) transform_->LeaveSiblings();
  for (const Ref<GameObject>& object : tree) object->TakeApart();
}

void GameObject::TakeApart() {
  dying_ = true;
  Object::DestroyNow();
  transform_->parent_ = nullptr;
  transform_->children_.clear();
  transform_->shownChildren_ = 0;
  transform_->firstShownBound_ = 0;
  drawComponents_ = 0;
  // The list is emptied before any component is released, so none can be found through the object
  // meanwhile.
  for (const Ref<Component>& component : std::exchange(components_, {})) component->Release();
  transform_ = nullptr;
  scene_ = nullptr;
}

}  // namespace engine

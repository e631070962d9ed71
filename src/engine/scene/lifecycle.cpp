/*
 * Decides when each component's callbacks run. Refresh compares the state that flags and tree call
 * for with the state in effect, and sends Awake, OnEnable or OnDisable for the difference. Newly
 * enabled components are queued for Start, and the frame phases then call Update and LateUpdate on
 * those that have started. Destruction is queued too and carried out in its own phase. Callbacks
 * may change the tree or these queues, so flags are set before each call.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/global.h"
#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

struct LifecycleQueues {
  /// Enabled components in the order they first were; those since disabled leave between frames.
  std::vector<Ref<Component>> enabled;
  // May hold a component twice if it was disabled and enabled again before its Start; started_
  // keeps the second entry from having an effect.
  std::vector<Ref<Component>> unstarted;
  std::vector<RefBase> doomed;
};

template <class Method, class... Arguments>
void CallGuarded(Component& component, Method method, Arguments... arguments) {
  try {
    (component.*method)(arguments...);
  } catch (...) {
    // An exception ends only this one callback; the loop around it goes on with the next
    // component.
    ReportCurrentException(TypeName(typeid(component)));
  }
}

}  // namespace

FRAME_SYSTEM(Phase::Update, Lifecycle::Update)
FRAME_SYSTEM(Phase::LateUpdate, Lifecycle::LateUpdate)
FRAME_SYSTEM(Phase::Destroy, Lifecycle::FlushDestroyed)

void Lifecycle::Refresh(GameObject& object) { Refresh({Ref<GameObject>(&object)}); }

void Lifecycle::Refresh(const std::vector<Ref<GameObject>>& objects) {
  std::vector<Ref<Component>> affected;
  for (const Ref<GameObject>& object : objects) Propagate(*object, affected);
  // A pass of its own, so that every Awake has run before the first OnEnable below.
  for (const Ref<Component>& component : affected) Wake(*component);
  for (const Ref<Component>& component : affected) {
    Refresh(*component);
    if (!component->gameObject_->activeInHierarchy_) component->steps_.StopAll();
  }
}

void Lifecycle::Propagate(GameObject& object, std::vector<Ref<Component>>& affected) {
  if (!object.transform_) return;
  const Ref<Transform> parent = object.transform_->parent();
  // A top-level object takes the place of a parent's state from its scene, so it must have one
  // here.
  const bool active =
      object.activeSelf_ && !object.dying_ &&
      (parent ? parent->gameObject_->activeInHierarchy_ : object.scene_->isRunning());
  // The objects below depend on this result, so if it is unchanged they need no visit. When a
  // parent becomes active, a child with activeSelf_ false ends the walk on its branch.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  affected.insert(affected.end(), object.components_.begin() + 1, object.components_.end());
  for (const Ref<Transform>& child : object.transform_->children())
    Propagate(*child->gameObject_, affected);
}

void Lifecycle::Wake(Component& component) {
  if (component.awake_ || component.dying_ || !component.gameObject_->activeInHierarchy_) return;
  // Set before the call, so that a Refresh from within Awake neither runs it again nor sends
  // OnEnable too early.
  component.awake_ = component.waking_ = true;
  CallGuarded(component, &Component::Awake);
  component.waking_ = false;
}

void Lifecycle::Refresh(Component& component) {
  if (!component.gameObject_) return;
  const Ref<Component> kept = &component;
  Wake(component);
  // Worked out after Wake, so if Awake disables the component, OnEnable is not called.
  const bool enabled =
      component.enabled_ && !component.dying_ && component.gameObject_->activeInHierarchy_;
  if (enabled == component.enabledNow_ || component.waking_) return;
  component.enabledNow_ = enabled;
  if (enabled) {
    auto& queues = Global<LifecycleQueues>();
    // listed_ keeps the component in the list just once, however often it is switched within a
    // frame.
    if (!std::exchange(component.listed_, true)) queues.enabled.push_back(kept);
    if (!component.started_) queues.unstarted.push_back(kept);
  }
  CallGuarded(component, enabled ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Retire(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  // With dying_ set, this can only disable, so OnDisable comes before OnDestroy. A component that
  // never woke gets neither.
  Refresh(component);
  if (component.awake_) CallGuarded(component, &Component::OnDestroy);
}

void Lifecycle::DestroyLater(const Object* object) {
  Global<LifecycleQueues>().doomed.emplace_back(object);
}

std::vector<Ref<Component>> Lifecycle::AwakeComponents(const std::vector<Ref<GameObject>>& roots) {
  std::vector<Ref<Component>> components;
  for (const Ref<GameObject>& root : roots) {
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
      // The search tests only activeSelf_ below the root and not the root at all, so the root's
      // state in the hierarchy is checked here.
      if (component->awake_ && root->activeInHierarchy_) components.push_back(component);
    }
  }
  return components;
}

void Lifecycle::NotifyParentChanged(GameObject& object) {
  for (const Ref<Component>& component : AwakeComponents({&object})) {
    // Tested again because an earlier callback in this loop may have destroyed the component.
    if (component) CallGuarded(*component, &Component::OnTransformParentChanged);
  }
}

void Lifecycle::NotifyPause(bool paused) {
  for (const Ref<Component>& component : AwakeComponents(Scenes::AllRoots())) {
    if (component) CallGuarded(*component, &Component::OnApplicationPause, paused);
  }
}

void Lifecycle::NotifyQuit() {
  for (const Ref<Component>& component : AwakeComponents(Scenes::AllRoots())) {
    if (component) CallGuarded(*component, &Component::OnApplicationQuit);
  }
}

void Lifecycle::StartPending() {
  auto& unstarted = Global<LifecycleQueues>().unstarted;
  // The size is read anew each time, as a Start may enable further components, which then start in
  // this same loop.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component& component = *unstarted[i];
    // A component that is disabled by now is dropped without a Start; enabling it queues it again,
    // since started_ is still false.
    if (component.enabledNow_ && !std::exchange(component.started_, true)) {
      CallGuarded(component, &Component::Start);
    }
  }
  unstarted.clear();
}

void Lifecycle::CallStarted(void (Component::*method)()) {
  StartPending();
  const auto& enabled = Global<LifecycleQueues>().enabled;
  // The count is fixed beforehand, so components enabled during the pass wait for the next one.
  // Access is by index because the list may grow and move meanwhile.
  for (size_t i = 0, count = enabled.size(); i < count; ++i) {
    auto* component = static_cast<Component*>(enabled[i].object());
    if (component->enabledNow_ && component->started_) CallGuarded(*component, method);
  }
  // Starts what the pass itself has created or enabled.
  StartPending();
}

void Lifecycle::Update() { CallStarted(&Component::Update); }
void Lifecycle::LateUpdate() { CallStarted(&Component::LateUpdate); }

void Lifecycle::FlushDestroyed() {
  auto& queues = Global<LifecycleQueues>();
  // An OnDestroy may ask for more objects to be destroyed; these join the end of the queue and go
  // in the same flush.
  for (size_t i = 0; i < queues.doomed.size(); ++i) DestroyImmediate(queues.doomed[i]);
  queues.doomed.clear();
  std::erase_if(queues.enabled, [](const Ref<Component>& component) {
    // Stores the result in listed_ as well, so a component that leaves now is added at the end
    // when it is next enabled.
    return !(component->listed_ = component->enabledNow_);
  });
}

}  // namespace engine

/*
 * Sends touches, mouse and the Return key to the UI as events in the input phase, and finds what
 * lies under a screen point. The current system, the selection and one Pointer for each id live in
 * a global state that lasts between frames. SendUiEvents follows the touches first, then hovers
 * and scrolls the mouse, cancels pointers that are no longer present, and submits last. The
 * pointers call back into EventSystem for hit tests and selection.
 */
#include "engine/ui/events/event_system.h"

#include <map>

#include "engine/base/global.h"
#include "engine/step/frame.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/physics_2d_raycaster.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/graphics/raycast.h"

namespace engine {
namespace {

struct UiEventState {
  Weak<EventSystem> system;
  Weak<GameObject> selected;
  std::map<int, Pointer> pointers;

  // Creates the pointer at its first use and returns the same one afterwards, so a press carries
  // over from frame to frame. Adding to a map leaves references to its other entries valid.
  Pointer& PointerOf(int id) { return pointers.try_emplace(id, id).first->second; }
};

void SendUiEvents() {
  UiEventState& state = Global<UiEventState>();
  for (const Touch& touch : Input::touches()) {
    // Asked for each finger, because a handler may switch input off.
    if (!EventSystem::current()) break;
    state.PointerOf(touch.fingerId).Follow(touch, EventSystem::DragThreshold());
  }

  // Asked again, since the touch handlers may have switched input off.
  const bool on = static_cast<bool>(EventSystem::current());
  Pointer& mouse = state.PointerOf(PointerId::kMouseLeft);
  const bool hovers = on && Input::mousePresent();
  // While the mouse is down, Follow does the hovering.
  if (hovers && !mouse.isDown()) mouse.Hover(Input::mousePosition());
  if (hovers && Input::mouseScrollDelta() != Vec2(0)) mouse.Scroll(Input::mouseScrollDelta());
  for (auto& [id, pointer] : state.pointers) {
    // A lifted finger is no longer present, so Cancel makes it leave what it was over. The mouse
    // may stay without being down.
    const bool isPresent = pointer.isDown() || (&pointer == &mouse && hovers);
    if (!on || !isPresent) pointer.Cancel();
  }

  if (on && Input::GetKeyDown(Key::Return)) {
    SendEvent(state.selected.Lock(), &SubmitHandler::OnSubmit);
  }
}

}  // namespace

// Systems of one phase run in the order of their names, so this follows AdvanceInput.
FRAME_SYSTEM(Phase::Input, SendUiEvents)
COMPONENT(EventSystem)
COMPONENT(EventTrigger)

Ref<EventSystem> EventSystem::current() {
  const Ref<EventSystem> system = Global<UiEventState>().system;
  return system && system->isActiveAndEnabled() ? system : nullptr;
}

int EventSystem::DragThreshold() {
  const Weak<EventSystem>& system = Global<UiEventState>().system;
  return system ? system->pixelDragThreshold : kDefaultDragThreshold;
}

Ref<GameObject> EventSystem::currentSelectedGameObject() { return Global<UiEventState>().selected; }

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& object) {
  const Ref<GameObject> previous = currentSelectedGameObject();
  if (previous == object) return;
  // Stored before the events go out, so both handlers already see the new selection.
  Global<UiEventState>().selected = object;
  SendEvent(previous, &SelectHandler::OnDeselect);
  SendEvent(object, &SelectHandler::OnSelect);
}

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
  return RaycastAll(screenPoint, ScreenHitTest());
}

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 screenPoint,
                                                     const ScreenHitTest& screen) {
  const std::vector<RaycastHit> graphics = screen.Raycast(screenPoint);
  const std::vector<Camera*>& cameras = Camera::InDrawingOrder();
  // A canvas drawn over all cameras ranks above the last of them.
  const auto rank = [&](const Ref<Camera>& camera) {
    return camera ? std::ranges::find(cameras, camera.get()) - cameras.begin()
                  : std::ssize(cameras);
  };
  std::vector<Ref<GameObject>> hits;
  auto graphic = graphics.begin();
  // Merges two sources, relying on the graphics coming topmost first. With two cameras, turn 2
  // takes the graphics drawn over all cameras, turn 1 the last camera's graphics and then its
  // colliders, and turn 0 the same for the first camera.
  for (auto camera = std::ssize(cameras); camera >= 0; --camera) {
    for (; graphic != graphics.end() && rank(graphic->camera) >= camera; ++graphic) {
      hits.push_back(graphic->graphic->gameObject());
    }
    // The first turn has no camera, and testing for it first keeps the index in range. The
    // colliders of a camera that draws to a texture are left out.
    if (camera == std::ssize(cameras) || cameras[camera]->targetTexture) continue;
    if (const Ref<Physics2DRaycaster> raycaster =
            cameras[camera]->GetComponent<Physics2DRaycaster>()) {
      std::ranges::copy(raycaster->Raycast(screenPoint), std::back_inserter(hits));
    }
  }
  return hits;
}

Ref<GameObject> EventSystem::ObjectAt(Vec2 screenPoint) {
  return ObjectAt(screenPoint, ScreenHitTest());
}

Ref<GameObject> EventSystem::ObjectAt(Vec2 screenPoint, const ScreenHitTest& screen) {
  const std::vector<Ref<GameObject>> hits = RaycastAll(screenPoint, screen);
  return hits.empty() ? nullptr : hits.front();
}

// Another one that is enabled beside the first, such as a copy about to remove itself, is idle.
void EventSystem::OnEnable() {
  if (!current()) Global<UiEventState>().system = this;
}

// Tried again on each update, so an idle system takes over once the current one is disabled or
// gone.
void EventSystem::Update() { OnEnable(); }

}  // namespace engine

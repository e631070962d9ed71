// A component takes an event by deriving from its handler. An event goes to the enabled handlers of
// the nearest object, from the graphic that was hit upwards, that has any.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Positions are screen pixels, y up.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  Vec2 pressPosition{};
  Vec2 scrollDelta{};            ///< Wheel notches; positive is up and right.
  Ref<GameObject> pointerEnter;  ///< The graphic under the pointer now.
  Ref<GameObject> pointerPress;  ///< The object that took the press.
  Ref<GameObject> pointerDrag;   ///< The object that takes the drag, if one comes.
  bool dragging = false;
};

struct PointerDownHandler {
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Goes to the object that took the press, wherever the pointer lifts; or early, when another
/// object starts a drag with it.
struct PointerUpHandler {
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// The pointer went down and up on the same object, and no other object dragged in between.
struct PointerClickHandler {
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// Enter and exit go to the graphic under the pointer and to all its ancestors.
struct PointerEnterHandler {
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

struct PointerExitHandler {
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

struct DragHandler {
  /// The pointer went down; a drag may follow.
  virtual void OnInitializePotentialDrag(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  /// In each frame in which the pointer moved.
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  /// False to begin with the first pixel of movement.
  virtual bool UsesDragThreshold() const { return true; }
};

struct ScrollHandler {
  virtual void OnScroll(const PointerEventData& data) = 0;
};

struct SelectHandler {
  virtual void OnSelect() = 0;
  virtual void OnDeselect() {}
};

/// Return was pressed while the object was selected.
struct SubmitHandler {
  virtual void OnSubmit() = 0;
};

/// Whether an enabled component of the object is a `Handler`.
template <class Handler>
bool Handles(const GameObject& object) {
  return std::ranges::any_of(object.components(), [](const Ref<Component>& component) {
    return component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
  });
}

/// The nearest object at or above `object` that handles the event.
template <class Handler>
Ref<GameObject> FindHandler(const Ref<GameObject>& object) {
  for (Ref<Transform> node = object ? object->transform() : nullptr; node; node = node->parent()) {
    if (Handles<Handler>(*node->gameObject())) return node->gameObject();
  }
  return nullptr;
}

/// The enabled components at or above `object` that handle the event, nearest first: for code
/// that hands events on by hand, as a strip passes drags across it to the views around it.
template <class Handler>
std::vector<Ref<Component>> HandlersInParents(const Ref<GameObject>& object) {
  std::vector<Ref<Component>> handlers;
  for (Ref<Transform> node = object ? object->transform() : nullptr; node; node = node->parent()) {
    for (const Ref<Component>& component : node->gameObject()->components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
        handlers.push_back(component);
    }
  }
  return handlers;
}

/// Calls each of the handlers that still exists and is enabled. An error ends only its own.
template <class Handler, class... Parameters, class... Arguments>
void SendEventToEach(const std::vector<Ref<Component>>& handlers,
                     void (Handler::*method)(Parameters...), const Arguments&... arguments) {
  for (const Ref<Component>& component : handlers) {
    auto* handler = component ? dynamic_cast<Handler*>(component.get()) : nullptr;
    if (handler && component->isActiveAndEnabled()) {
      Guarded([&] { (handler->*method)(arguments...); });
    }
  }
}

/// Calls the object's enabled handlers, if it still exists. An error ends only its own handler.
template <class Handler, class... Parameters, class... Arguments>
void SendEvent(Ref<GameObject> object, void (Handler::*method)(Parameters...),
               const Arguments&... arguments) {
  if (!object || !Handles<Handler>(*object)) return;
  for (const Ref<Component>& component : std::vector(object->components())) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->isActiveAndEnabled()) {
      Guarded([&] { (handler->*method)(arguments...); });
    }
  }
}

}  // namespace engine

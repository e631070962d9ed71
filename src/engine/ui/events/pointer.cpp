/*
 * Follows one finger or mouse button and sends the events of its hover, press, drag and release.
 * Hover finds the object under the pointer, and Press picks the targets from it, so Hover has to
 * run first. Drag and Release then keep to those targets wherever the pointer goes.
 */
#include "engine/ui/events/pointer.h"

#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

// A single handler that opts out lets the whole object drag at once.
bool WaitsForDragThreshold(const GameObject& object) {
  return std::ranges::all_of(object.components(), [](const Ref<Component>& component) {
    const auto* handler = dynamic_cast<DragHandler*>(component.get());
    return !handler || handler->UsesDragThreshold();
  });
}

}  // namespace

void Pointer::Follow(const Touch& touch, int dragThreshold) {
  // A finger that landed while input was off stays unheard.
  if (!down_ && touch.phase != TouchPhase::Began) return;
  Hover(touch.position);
  data_.delta = touch.deltaPosition;
  if (touch.phase == TouchPhase::Began) Press();
  if (data_.delta != Vec2(0)) Drag(dragThreshold);
  // Comes last, so movement reported together with the lift still reaches the drag.
  if (touch.IsLifted()) Release(touch.phase == TouchPhase::Ended);
}

void Pointer::Hover(Vec2 position) {
  data_.position = position;
  Enter(EventSystem::ObjectAt(position));
}

void Pointer::Scroll(Vec2 notches) {
  data_.scrollDelta = notches;
  SendEvent(FindHandler<ScrollHandler>(data_.pointerEnter), &ScrollHandler::OnScroll, data_);
  data_.scrollDelta = {};
}

void Pointer::Cancel() {
  // Released before leaving, so the pressed object hears the up before the exit.
  if (down_) Release(false);
  Enter(nullptr);
}

void Pointer::Enter(const Ref<GameObject>& object) {
  if (object == data_.pointerEnter) return;
  data_.pointerEnter = object;
  std::vector<Ref<GameObject>> chain;
  // The chain holds the object and all its ancestors. Moving between two buttons of one panel
  // exits the first and enters the second, while the panel, being in both chains, hears nothing.
  for (Ref<Transform> node = object ? object->transform() : nullptr; node; node = node->parent()) {
    chain.push_back(node->gameObject());
  }
  const std::vector<Ref<GameObject>> before = std::exchange(entered_, chain);
  for (const Ref<GameObject>& left : before) {
    if (std::count(chain.begin(), chain.end(), left) > 0) continue;
    SendEvent(left, &PointerExitHandler::OnPointerExit, data_);
  }
  for (const Ref<GameObject>& reached : chain) {
    if (std::count(before.begin(), before.end(), reached) > 0) continue;
    SendEvent(reached, &PointerEnterHandler::OnPointerEnter, data_);
  }
}

void Pointer::Press() {
  const Ref<GameObject> hit = data_.pointerEnter;
  down_ = true;
  data_.pressPosition = data_.position;
  // Click, down and drag are looked up separately, so a button can take the press while a scroll
  // view around it takes the drag.
  clickTarget_ = FindHandler<PointerClickHandler>(hit);
  data_.pointerPress = FindHandler<PointerDownHandler>(hit);
  if (!data_.pointerPress) data_.pointerPress = clickTarget_;
  data_.pointerDrag = FindHandler<DragHandler>(hit);

  // Pressing within the selected object keeps it selected; pressing elsewhere clears the selection
  // before the press is sent.
  if (FindHandler<SelectHandler>(hit) != EventSystem::currentSelectedGameObject()) {
    EventSystem::SetSelectedGameObject(nullptr);
  }
  SendEvent(data_.pointerPress, &PointerDownHandler::OnPointerDown, data_);
  SendEvent(data_.pointerDrag, &DragHandler::OnInitializePotentialDrag, data_);
}

void Pointer::Drag(int threshold) {
  if (!data_.pointerDrag) return;
  if (!data_.dragging) {
    // With a threshold of 10, a distance of 9 still waits and 10 starts the drag.
    const bool isShort = glm::distance(data_.position, data_.pressPosition) < threshold;
    if (isShort && WaitsForDragThreshold(*data_.pointerDrag)) return;
    data_.dragging = true;
    SendEvent(data_.pointerDrag, &DragHandler::OnBeginDrag, data_);
    // A drag is never a tap, even where the dragged object is the pressed one.
    clickTarget_ = nullptr;
    // The pressed object gets its up now, and clearing it keeps Release from sending a second one.
    if (data_.pointerPress != data_.pointerDrag) {
      SendEvent(data_.pointerPress, &PointerUpHandler::OnPointerUp, data_);
      data_.pointerPress = nullptr;
    }
  }
  SendEvent(data_.pointerDrag, &DragHandler::OnDrag, data_);
}

void Pointer::Release(bool mayClick) {
  SendEvent(data_.pointerPress, &PointerUpHandler::OnPointerUp, data_);
  // The right button presses and drags, as the second finger of a desktop's pinch, but never taps.
  mayClick = mayClick && data_.pointerId != PointerId::kMouseRight;
  // Clicks when the pointer is let go over the same click target that it pressed, though perhaps
  // over another child of it.
  if (mayClick && clickTarget_ == FindHandler<PointerClickHandler>(data_.pointerEnter)) {
    SendEvent(clickTarget_, &PointerClickHandler::OnPointerClick, data_);
  }
  if (data_.dragging) SendEvent(data_.pointerDrag, &DragHandler::OnEndDrag, data_);
  data_.pointerPress = data_.pointerDrag = clickTarget_ = nullptr;
  data_.dragging = down_ = false;
}

}  // namespace engine

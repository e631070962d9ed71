#include "core/scroll/child_scroll_rect.h"

COMPONENT(ChildScrollRect)

void ChildScrollRect::OnInitializePotentialDrag(const PointerEventData& data) {
  if (!parentScrollRect && transform()->parent()) {
    parentScrollRect = transform()->parent()->GetComponentInParent<ScrollRect>();
  }
  startPos = data.position;
  eventFixed = parentEvent = parentEventInit = false;
  ScrollRect::OnInitializePotentialDrag(data);
}

void ChildScrollRect::OnDrag(const PointerEventData& data) {
  if (!eventFixed) {
    const Vec2 moved = glm::abs(data.position - startPos);
    eventFixed = moved.x != moved.y;
    parentEvent = parentScrollRect && moved.x < moved.y;
    return;
  }
  if (!parentEvent) return ScrollRect::OnDrag(data);
  if (!std::exchange(parentEventInit, true)) {
    parentScrollRect->OnInitializePotentialDrag(data);
    parentScrollRect->OnBeginDrag(data);
  }
  parentScrollRect->OnDrag(data);
}

void ChildScrollRect::OnEndDrag(const PointerEventData& data) {
  if (parentEvent) parentScrollRect->OnEndDrag(data);
  ScrollRect::OnEndDrag(data);  // Its own drag began too, and would otherwise never end.
  eventFixed = parentEvent = parentEventInit = false;
}

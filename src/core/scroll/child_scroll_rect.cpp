#include "core/scroll/child_scroll_rect.h"

COMPONENT(ChildScrollRect)

void ChildScrollRect::OnInitializePotentialDrag(const PointerEventData& data) {
  startPos = data.position;
  ScrollRect::OnInitializePotentialDrag(data);
}

void ChildScrollRect::OnDrag(const PointerEventData& data) {
  if (!eventFixed) {
    const Vec2 moved = glm::abs(data.position - startPos);
    eventFixed = moved.x != moved.y;
    // With no scroll view above, the gesture stays here rather than go nowhere.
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
  // Its own drag began too: left unended, the strip would stay held, with no spring back.
  ScrollRect::OnEndDrag(data);
  eventFixed = parentEvent = parentEventInit = false;
}

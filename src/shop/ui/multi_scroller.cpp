#include "shop/ui/multi_scroller.h"

#include <cmath>

namespace TAVRO::Shop::UI {

COMPONENT(MultiScroller)

void MultiScroller::Start() {
  selfScrollRect = GetComponent<ScrollRect>();
  // The own object's handlers hear the drag anyway; only those above are forwarded to.
  for (Ref<Transform> at = transform()->parent(); at; at = at->parent()) {
    for (const Ref<Component>& component : at->gameObject()->components()) {
      if (dynamic_cast<MultiScroller*>(component.get())) continue;
      if (dynamic_cast<DragHandler*>(component.get())) parentDragHandlers.push_back(component);
    }
  }
}

void MultiScroller::OnBeginDrag(const PointerEventData& data) {
  const float dx = std::abs(data.delta.x), dy = std::abs(data.delta.y);
  const bool sideways = selfScrollRect && !selfScrollRect->horizontal && dx > dy;
  const bool upright = selfScrollRect && !selfScrollRect->vertical && dy > dx;
  routeParent = sideways || upright;
  if (!routeParent) return;
  // The own view heard the drag begin before this did; it lets go of it, or it would follow the
  // finger sideways while the views around it take the drag.
  if (selfScrollRect) selfScrollRect->OnEndDrag(data);
  for (const auto& handler : parentDragHandlers)
    if (handler) dynamic_cast<DragHandler*>(handler.get())->OnBeginDrag(data);
}

void MultiScroller::OnDrag(const PointerEventData& data) {
  if (!routeParent) return;
  for (const auto& handler : parentDragHandlers)
    if (handler) dynamic_cast<DragHandler*>(handler.get())->OnDrag(data);
}

void MultiScroller::OnEndDrag(const PointerEventData& data) {
  if (routeParent) {
    for (const auto& handler : parentDragHandlers)
      if (handler) dynamic_cast<DragHandler*>(handler.get())->OnEndDrag(data);
  }
  routeParent = false;
}

}  // namespace TAVRO::Shop::UI

/*
 * Lets a held icon follow the finger, and hands a drag that began without a hold to the nearest
 * drag handler outside the icon.
 */
#include "home/icons/app_icon_drag.h"

#include "engine/ui/graphics/screen_space.h"
#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(AppIconDrag)

Ref<MenuIconBase> AppIconDrag::Icon() const { return GetComponentInParent<MenuIconBase>(true); }

// The search starts at the icon's parent, so this component is not found as its own handler.
Ref<GameObject> AppIconDrag::Outer() const {
  const Ref<Transform> parent = Icon()->transform()->parent();
  return parent ? FindHandler<DragHandler>(parent->gameObject()) : nullptr;
}

void AppIconDrag::Hold(Vec2 finger) {
  holding = true;
  const Ref<MenuIconBase> icon = Icon();
  const Transform& parent = *icon->transform()->parent();
  // With the icon at x 100 and the finger at 110, the offset is 10; a finger at 150 then puts the
  // icon at 140, without a jump at the grab.
  grabOffset = ScreenToLocalPoint(parent, finger) - icon->transform()->anchoredPosition;
  // Drawn over its neighbours while it is carried.
  icon->transform()->SetAsLastSibling();
}

void AppIconDrag::Follow(Vec2 finger) {
  if (!holding) return;
  const Ref<MenuIconBase> icon = Icon();
  const Transform& parent = *icon->transform()->parent();
  icon->transform()->anchoredPosition = ScreenToLocalPoint(parent, finger) - grabOffset;
}

void AppIconDrag::Release() { holding = false; }

void AppIconDrag::OnInitializePotentialDrag(const PointerEventData& data) {
  SendEvent(Outer(), &DragHandler::OnInitializePotentialDrag, data);
}

void AppIconDrag::OnBeginDrag(const PointerEventData& data) {
  // Settled once per drag: a hold that starts midway does not rob the scroll view of the drag's
  // end.
  forwarded = !holding;
  if (forwarded) SendEvent(Outer(), &DragHandler::OnBeginDrag, data);
}

void AppIconDrag::OnDrag(const PointerEventData& data) {
  if (forwarded) SendEvent(Outer(), &DragHandler::OnDrag, data);
}

void AppIconDrag::OnEndDrag(const PointerEventData& data) {
  if (std::exchange(forwarded, false)) SendEvent(Outer(), &DragHandler::OnEndDrag, data);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

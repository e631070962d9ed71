#include "home/icons/app_icon_drag.h"

#include "engine/step/time.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(AppIconDrag)

Ref<MenuIconBase> AppIconDrag::Icon() const { return GetComponentInParent<MenuIconBase>(true); }

Ref<GameObject> AppIconDrag::Outer() const {
  const Ref<Transform> parent = Icon()->transform()->parent();
  return parent ? FindHandler<DragHandler>(parent->gameObject()) : nullptr;
}

void AppIconDrag::Hold(Vec2 finger) {
  holding = true;
  pointer = finger;
  const Ref<MenuIconBase> icon = Icon();
  const Transform& parent = *icon->transform()->parent();
  grabOffset = ScreenToLocalPoint(parent, finger) - icon->transform()->anchoredPosition;
  // Drawn over its neighbours while it is carried.
  icon->transform()->SetAsLastSibling();
}

void AppIconDrag::Follow(Vec2 finger) {
  if (!holding) return;
  pointer = finger;
  const Ref<MenuIconBase> icon = Icon();
  const Transform& parent = *icon->transform()->parent();
  icon->transform()->anchoredPosition = ScreenToLocalPoint(parent, finger) - grabOffset;
}

void AppIconDrag::Release() {
  holding = false;
  restingOn = nullptr;
  restingSeconds = 0;
}

void AppIconDrag::OnInitializePotentialDrag(const PointerEventData& data) {
  SendEvent(Outer(), &DragHandler::OnInitializePotentialDrag, data);
}

void AppIconDrag::OnBeginDrag(const PointerEventData& data) {
  forwarded = !holding;
  if (forwarded) SendEvent(Outer(), &DragHandler::OnBeginDrag, data);
}

void AppIconDrag::OnDrag(const PointerEventData& data) {
  if (forwarded) SendEvent(Outer(), &DragHandler::OnDrag, data);
}

void AppIconDrag::OnEndDrag(const PointerEventData& data) {
  if (std::exchange(forwarded, false)) SendEvent(Outer(), &DragHandler::OnEndDrag, data);
}

void AppIconDrag::TrackContacts() {
  const Ref<MenuIconBase> icon = Icon();
  const auto menu = Home::AppMenuManager::Instance();
  icon->collideIcons.clear();
  if (!menu) return;
  const engine::Rect held = ScreenRect(*icon->Rect());
  for (const Ref<MenuIconBase>& other : menu->Icons()) {
    if (other == icon || other->IsHidden() || !other->gameObject()->activeInHierarchy()) continue;
    if (held.Overlaps(ScreenRect(*other->Rect()))) icon->collideIcons.push_back(other);
  }
  if (!holding) return;
  const Ref<MenuIconBase> under = IconUnder(pointer);
  if (under != restingOn) {
    restingOn = under;
    restingSeconds = 0;
    return;
  }
  if (!restingOn) return;
  restingSeconds += Time::deltaTime();
  if (restingSeconds <= iconCollideTime) return;
  Home::AppMenuManager::ReOrderAppIcon(icon, restingOn);
  // Timed afresh: the icon now rests where the other was.
  restingOn = nullptr;
  restingSeconds = 0;
}

Ref<MenuIconBase> AppIconDrag::IconUnder(Vec2 point) const {
  const Ref<MenuIconBase> icon = Icon();
  for (const Ref<MenuIconBase>& other : icon->collideIcons) {
    if (!other->IsMoving() && ContainsScreenPoint(*other->Rect(), point)) return other;
  }
  return nullptr;
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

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

void AppIconDrag::Hold() {
  holding = true;
  pointer = ScreenRect(*transform()).center();
  Lift(true);
}

void AppIconDrag::Release() {
  holding = false;
  dragging = false;
  restingOn = nullptr;
  if (const auto icon = Icon()) Lift(false);
}

void AppIconDrag::Lift(bool lifted) {
  const Ref<MenuIconBase> icon = Icon();
  const float scale = lifted ? kHeldScale : 1.0f;
  icon->transform()->localScale = Vec3(scale, scale, 1);
  // Drawn over its neighbours while it is carried.
  if (lifted) icon->transform()->SetAsLastSibling();
}

void AppIconDrag::OnInitializePotentialDrag(const PointerEventData& data) {
  SendEvent(Outer(), &DragHandler::OnInitializePotentialDrag, data);
}

void AppIconDrag::OnBeginDrag(const PointerEventData& data) {
  forwarded = !holding;
  if (forwarded) return SendEvent(Outer(), &DragHandler::OnBeginDrag, data);
  dragging = true;
  pointer = data.position;
  const Ref<MenuIconBase> icon = Icon();
  const Transform& parent = *icon->transform()->parent();
  grabOffset = ScreenToLocalPoint(parent, data.position) - icon->transform()->anchoredPosition;
}

void AppIconDrag::OnDrag(const PointerEventData& data) {
  if (forwarded) return SendEvent(Outer(), &DragHandler::OnDrag, data);
  if (!dragging) return;
  pointer = data.position;
  const Ref<MenuIconBase> icon = Icon();
  const Transform& parent = *icon->transform()->parent();
  icon->transform()->anchoredPosition = ScreenToLocalPoint(parent, data.position) - grabOffset;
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
  if (!dragging) return;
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

void AppIconDrag::OnEndDrag(const PointerEventData& data) {
  if (std::exchange(forwarded, false)) return SendEvent(Outer(), &DragHandler::OnEndDrag, data);
  if (!dragging) return;
  pointer = data.position;
  holding = false;
  dragging = false;
  restingOn = nullptr;
}

void AppIconDrag::OnPointerUp(const PointerEventData&) {
  if (holding && !dragging) holding = false;
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

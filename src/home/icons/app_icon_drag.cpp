#include "home/icons/app_icon_drag.h"

#include "engine/step/time.h"
#include "engine/ui/graphics/screen_space.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

COMPONENT(AppIconDrag)

Ref<GameObject> AppIconDrag::Outer() const {
  const Ref<Transform> parent = icon->transform()->parent();
  return parent ? FindHandler<DragHandler>(parent->gameObject()) : nullptr;
}

void AppIconDrag::Hold() {
  holding = true;
  Lift(true);
  icon->OnLongPressStart.Invoke(icon);
}

void AppIconDrag::Release() {
  if (!holding) return;
  holding = false;
  dragging = false;
  Lift(false);
}

void AppIconDrag::Lift(bool lifted) {
  const float scale = lifted ? kHeldScale : 1.0f;
  icon->transform()->localScale = Vec3(scale, scale, 1);
  // Drawn over its neighbours while it is carried.
  if (lifted) icon->transform()->SetAsLastSibling();
}

void AppIconDrag::EndHold() {
  holding = false;
  dragging = false;
  restingOn = nullptr;
  Lift(false);
  icon->OnLongPressEnd.Invoke(icon);
}

void AppIconDrag::OnInitializePotentialDrag(const PointerEventData& data) {
  SendEvent(Outer(), &DragHandler::OnInitializePotentialDrag, data);
}

void AppIconDrag::OnBeginDrag(const PointerEventData& data) {
  forwarded = !holding;
  if (forwarded) return SendEvent(Outer(), &DragHandler::OnBeginDrag, data);
  dragging = true;
  pointer = data.position;
  const Transform& parent = *icon->transform()->parent();
  grabOffset = ScreenToLocalPoint(parent, data.position) - icon->transform()->anchoredPosition;
}

void AppIconDrag::OnDrag(const PointerEventData& data) {
  if (forwarded) return SendEvent(Outer(), &DragHandler::OnDrag, data);
  if (!dragging) return;
  pointer = data.position;
  const Transform& parent = *icon->transform()->parent();
  icon->transform()->anchoredPosition = ScreenToLocalPoint(parent, data.position) - grabOffset;
}

void AppIconDrag::Update() {
  if (!dragging) return;
  const Ref<MenuIconBase> under = IconUnder(pointer);
  if (under != restingOn) {
    restingOn = under;
    restingSeconds = 0;
    return;
  }
  if (!restingOn) return;
  restingSeconds += Time::deltaTime();
  if (restingSeconds <= kReorderSeconds) return;
  Home::AppMenuManager::ReOrderAppIcon(icon, restingOn);
  // Timed afresh: the icon now rests where the other was.
  restingOn = nullptr;
  restingSeconds = 0;
}

Ref<MenuIconBase> AppIconDrag::IconUnder(Vec2 point) const {
  const auto menu = Home::AppMenuManager::Instance();
  if (!menu) return nullptr;
  for (const Ref<MenuIconBase>& other : menu->Icons()) {
    if (other == icon || other->IsHidden() || other->IsMoving()) continue;
    if (other->gameObject()->activeInHierarchy() && ContainsScreenPoint(*other->Rect(), point))
      return other;
  }
  return nullptr;
}

void AppIconDrag::OnEndDrag(const PointerEventData& data) {
  if (std::exchange(forwarded, false)) return SendEvent(Outer(), &DragHandler::OnEndDrag, data);
  if (!dragging) return;
  EndHold();
  const Ref<MenuIconBase> dropped = icon;
  if (Home::AppMenuManager::IsOverUninstallZone(data.position)) {
    Home::AppMenuManager::UnInstallAppIcon(dropped);
  } else if (Home::AppMenuManager::IsOverDock(data.position)) {
    Home::AppMenuManager::MoveAppIconToDock(dropped);
  }
  // An icon that stayed where it was glides back to its place.
  if (dropped && !dropped->IsHidden()) StartCoroutine(dropped->MoveDefaultPos());
}

void AppIconDrag::OnPointerUp(const PointerEventData&) {
  if (holding && !dragging) EndHold();
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

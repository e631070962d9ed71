#include "home/icons/app_icon_drag.h"

#include "engine/ui/graphics/screen_space.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/menu_icon_base.h"
#include "home/system/home_system.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
namespace {

/// A held icon stands out a little above the others.
constexpr float kHeldScale = 1.12f;

}  // namespace

COMPONENT(AppIconDrag)

void AppIconDrag::OnBeginDrag(const PointerEventData&) {
  if (!holding) return;
  dragging = true;
  restPosition = transform()->anchoredPosition;
  transform()->localScale = Vec3(kHeldScale, kHeldScale, 1);
  if (const auto system = Home::HomeSystem::Instance()) system->AppMenu()->SetEditing(true);
}

void AppIconDrag::OnDrag(const PointerEventData& data) {
  if (!dragging) return;
  const Transform& parent = *transform()->parent();
  transform()->anchoredPosition = restPosition + ScreenToLocalPoint(parent, data.position) -
                                  ScreenToLocalPoint(parent, data.pressPosition);
}

void AppIconDrag::OnEndDrag(const PointerEventData& data) {
  const bool dropped = dragging;
  PutBack();
  if (!dropped) return;
  if (const auto system = Home::HomeSystem::Instance())
    system->AppMenu()->DropIcon(icon, data.position);
}

void AppIconDrag::PutBack() {
  holding = false;
  dragging = false;
  transform()->anchoredPosition = restPosition;
  transform()->localScale = Vec3(1);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon

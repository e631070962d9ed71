#include "ui_common/tabs/swipe_scroll_rect.h"

#include <cmath>
#include <numbers>

#include "engine/ui/events/event_system.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::Common {

COMPONENT(SwipeScrollRect)

void SwipeScrollRect::OnInitializePotentialDrag(const engine::PointerEventData& data) {
  ScrollRect::OnInitializePotentialDrag(data);
  bChecked = false;
  swipeDir = SwipeDir::None;
}

void SwipeScrollRect::OnDrag(const engine::PointerEventData& data) {
  if (swipeDir == SwipeDir::None) ScrollRect::OnDrag(data);
  if (bChecked) return;
  swipeDir = SwipeProc(data);
  if (swipeDir == SwipeDir::None) return;
  bChecked = true;
  OnSwipe(swipeDir);
}

void SwipeScrollRect::OnEndDrag(const engine::PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
}

SwipeScrollRect::SwipeDir SwipeScrollRect::SwipeProc(const engine::PointerEventData& eventData) {
  const Vec2 d = eventData.position - eventData.pressPosition;
  const float length = std::hypot(d.x, d.y);
  if (length < static_cast<float>(engine::EventSystem::DragThreshold())) return SwipeDir::None;
  const float degreesFromUp = std::acos(d.y / length) * 180.0f / std::numbers::pi_v<float>;
  if (!(degreesFromUp > 45 && degreesFromUp < 135)) return SwipeDir::None;
  const float distance = SettingValue::swipeJudgmentDistance();
  if (d.x > distance) return SwipeDir::Right;
  if (d.x < -distance) return SwipeDir::Left;
  return SwipeDir::None;
}

}  // namespace TAVRO::Common

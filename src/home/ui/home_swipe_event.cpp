/*
 * Turns pointer events into a tap, a long press or one swipe direction per drag. The press flag
 * feeds the timer in Update, and the start of a drag clears it, so a moving finger stops counting
 * towards a long press.
 */
#include "home/ui/home_swipe_event.h"

#include "engine/step/time.h"
#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::SceneHome::UI {

COMPONENT(HomeSwipeEvent)

void HomeSwipeEvent::OnPointerDown(const engine::PointerEventData&) { isPointerDown = true; }

void HomeSwipeEvent::OnPointerUp(const engine::PointerEventData&) {
  isPointerDown = false;
  longPressed = false;
  longPressedTimer = 0;
}

void HomeSwipeEvent::OnPointerClick(const engine::PointerEventData& data) {
  if (OnClicked) OnClicked(data);
}

void HomeSwipeEvent::Update() {
  if (!isPointerDown) return;
  longPressedTimer += Time::deltaTime();
  // With 0.5 s the call comes on the first frame whose total reaches it; longPressed then blocks
  // repeats until the finger lifts.
  if (longPressed || longPressedTimer < LongPressTime) return;
  longPressed = true;
  if (OnLongPressed) OnLongPressed();
}

void HomeSwipeEvent::OnBeginDrag(const engine::PointerEventData&) {
  m_isChecked = false;
  // A drag is no long press.
  isPointerDown = false;
}

void HomeSwipeEvent::OnDrag(const engine::PointerEventData& data) {
  if (m_isChecked || !enable || !m_onMoveEvent) return;
  const auto direction = DirectionOf(data.position - data.pressPosition);
  // Too short a sweep leaves m_isChecked unset, so the next drag event measures again from the
  // press position.
  if (!direction) return;
  m_isChecked = true;
  if (m_onMoveEvent) m_onMoveEvent(*direction);
}

void HomeSwipeEvent::OnEndDrag(const engine::PointerEventData&) { m_isChecked = false; }

std::optional<HomeSwipeEvent::EMoveDirection> HomeSwipeEvent::DirectionOf(Vec2 sweep) {
  using Common::SettingValue;
  if (!Common::IsDrag(sweep)) return std::nullopt;
  const auto way = Common::SweepOf(sweep, SettingValue::swipeJudgmentDistance(),
                                   SettingValue::swipeVerticalJudgmentDistanceVertical());
  if (!way) return std::nullopt;
  // The cast needs SweepOf to number its directions as EMoveDirection does, from eLeft = 0 to
  // eDown = 3.
  return static_cast<EMoveDirection>(*way);
}

}  // namespace TAVRO::SceneHome::UI

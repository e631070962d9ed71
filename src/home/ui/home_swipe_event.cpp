#include "home/ui/home_swipe_event.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/step/time.h"
#include "engine/ui/events/event_system.h"

namespace TAVRO::SceneHome::UI {
namespace {

/// A sweep must run this share of the screen's width, or of its height, to count.
constexpr float kSwipeShare = 1.0f / 16;
/// Sweeps between these angles from straight up run sideways.
constexpr float kSidewaysFrom = 45;
constexpr float kSidewaysTo = 135;
constexpr double kTooShort = 1e-15;

}  // namespace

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
  if (!direction) return;
  m_isChecked = true;
  if (m_onMoveEvent) m_onMoveEvent(*direction);
}

void HomeSwipeEvent::OnEndDrag(const engine::PointerEventData&) { m_isChecked = false; }

std::optional<HomeSwipeEvent::EMoveDirection> HomeSwipeEvent::DirectionOf(Vec2 sweep) {
  const float length = glm::length(sweep);
  if (length < static_cast<float>(engine::EventSystem::DragThreshold())) return std::nullopt;
  // Screen points have y up.
  const double angle =
      length < kTooShort ? 0 : glm::degrees(std::acos(std::clamp(sweep.y / length, -1.0f, 1.0f)));
  if (angle > kSidewaysFrom && angle < kSidewaysTo) {
    const float distance = static_cast<float>(Screen::width()) * kSwipeShare;
    if (sweep.x > distance) return EMoveDirection::eRight;
    if (sweep.x < -distance) return EMoveDirection::eLeft;
    return std::nullopt;
  }
  const float distance = static_cast<float>(Screen::height()) * kSwipeShare;
  if (sweep.y > distance) return EMoveDirection::eUp;
  if (sweep.y < -distance) return EMoveDirection::eDown;
  return std::nullopt;
}

}  // namespace TAVRO::SceneHome::UI

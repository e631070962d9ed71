#include "glintly/video/swipe_event.h"

#include "engine/ui/events/event_system.h"
#include "ui_common/tabs/setting_value.h"

namespace TAVRO::Glintly {
namespace {

constexpr float kLeastLength = 1e-15f;
constexpr float kSideFrom = 45, kSideTo = 135;

/// Degrees between straight up and `d`.
float AngleFromUp(Vec2 d) {
  const float length = glm::length(d);
  if (length < kLeastLength) return 0;
  return glm::degrees(std::acos(std::clamp(d.y / length, -1.0f, 1.0f)));
}

}  // namespace

COMPONENT(::TAVRO::Glintly::SwipeEvent)

void SwipeEvent::Awake() {
  if (!m_eventTrigger) return;
  m_eventTrigger->onBeginDrag = {this, &SwipeEvent::OnBeginDrag};
  m_eventTrigger->onDrag = {this, &SwipeEvent::OnDrag};
  m_eventTrigger->onEndDrag = {this, &SwipeEvent::OnEndDrag};
}

void SwipeEvent::OnBeginDrag(const PointerEventData& /*data*/) { m_isChecked = false; }

void SwipeEvent::OnEndDrag(const PointerEventData& /*data*/) { m_isChecked = false; }

void SwipeEvent::OnDrag(const PointerEventData& data) {
  if (m_isChecked || !m_onMoveEvent) return;
  const Vec2 d = data.position - data.pressPosition;
  if (glm::length(d) < static_cast<float>(EventSystem::DragThreshold())) return;
  const auto direction = Judge(d);
  if (!direction) return;
  m_isChecked = true;
  m_onMoveEvent(*direction);
}

std::optional<SwipeEvent::EMoveDirection> SwipeEvent::Judge(Vec2 d) {
  using Common::SettingValue;
  const float angle = AngleFromUp(d);
  if (angle > kSideFrom && angle < kSideTo) {
    const float distance = SettingValue::swipeJudgmentDistance();
    if (d.x > distance) return EMoveDirection::eRight;
    if (d.x < -distance) return EMoveDirection::eLeft;
    return std::nullopt;
  }
  const float distance = SettingValue::swipeVerticalJudgmentDistanceVertical();
  if (d.y > distance) return EMoveDirection::eUp;
  if (d.y < -distance) return EMoveDirection::eDown;
  return std::nullopt;
}

}  // namespace TAVRO::Glintly

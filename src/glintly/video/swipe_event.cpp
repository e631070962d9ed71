/*
 * Measures each drag from its press point until a move yields a direction; a flag then mutes the
 * rest of that drag, and the next begin or end clears it.
 */
#include "glintly/video/swipe_event.h"

#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::Glintly {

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
  if (!Common::IsDrag(d)) return;
  const auto direction = Judge(d);
  if (!direction) return;
  // Set only once a direction is found, so a drag still too short is judged again on its next
  // move.
  m_isChecked = true;
  m_onMoveEvent(*direction);
}

std::optional<SwipeEvent::EMoveDirection> SwipeEvent::Judge(Vec2 d) {
  using Common::SettingValue;
  const auto way = Common::SweepOf(d, SettingValue::swipeJudgmentDistance(),
                                   SettingValue::swipeVerticalJudgmentDistanceVertical());
  if (!way) return std::nullopt;
  // The cast needs SweepOf to number its ways as EMoveDirection does, from 0 for left to 3 for
  // down.
  return static_cast<EMoveDirection>(*way);
}

}  // namespace TAVRO::Glintly

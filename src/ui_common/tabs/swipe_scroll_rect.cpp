/*
 * Lets a scroll view report at most one horizontal swipe per drag. The start of a possible drag
 * clears the state; OnDrag then scrolls until SwipeProc finds a swipe, reports it once and holds
 * back the rest of the moves.
 */
#include "ui_common/tabs/swipe_scroll_rect.h"

#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"

namespace TAVRO::Common {

COMPONENT(SwipeScrollRect)

void SwipeScrollRect::OnInitializePotentialDrag(const engine::PointerEventData& data) {
  ScrollRect::OnInitializePotentialDrag(data);
  bChecked = false;
  swipeDir = SwipeDir::None;
}

void SwipeScrollRect::OnDrag(const engine::PointerEventData& data) {
  // Scrolling comes before the judgment, so the move that completes the swipe still scrolls.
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
  const std::optional<int> step = SidewaysStep(eventData.position - eventData.pressPosition,
                                               SettingValue::swipeJudgmentDistance());
  if (!step || *step == 0) return SwipeDir::None;
  return *step > 0 ? SwipeDir::Right : SwipeDir::Left;
}

}  // namespace TAVRO::Common

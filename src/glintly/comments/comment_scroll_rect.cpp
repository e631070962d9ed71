/*
 * Scrolls like a plain scroll view and then repeats clicks to the listed buttons and drag events
 * to the listed triggers, as long as IsSpreadEvent allows it.
 */
#include "glintly/comments/comment_scroll_rect.h"

namespace TAVRO::Glintly {

COMPONENT(::TAVRO::Glintly::CommentScrollRect)
COMPONENT(::TAVRO::Glintly::SwipeCloseScrollRect)

void CommentScrollRect::OnPointerClick(const PointerEventData& data) {
  if (!IsSpreadEvent()) return;
  for (const Ref<Button>& button : m_buttonTargets) {
    if (button) button->OnPointerClick(data);
  }
}

void CommentScrollRect::OnBeginDrag(const PointerEventData& data) {
  ScrollRect::OnBeginDrag(data);
  Spread(&EventTrigger::OnBeginDrag, data);
}

void CommentScrollRect::OnDrag(const PointerEventData& data) {
  // The view scrolls before the event is passed on, so an IsSpreadEvent that reads the scroll
  // position sees it after this call.
  ScrollRect::OnDrag(data);
  Spread(&EventTrigger::OnDrag, data);
}

void CommentScrollRect::OnEndDrag(const PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  Spread(&EventTrigger::OnEndDrag, data);
}

void CommentScrollRect::Spread(void (EventTrigger::*handler)(const PointerEventData&),
                               const PointerEventData& data) {
  if (!IsSpreadEvent()) return;
  for (const Ref<EventTrigger>& target : m_targets) {
    // The member pointer lets one loop serve all three drag events.
    if (target) ((*target).*handler)(data);
  }
}

}  // namespace TAVRO::Glintly

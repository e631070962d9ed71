#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Glintly {

/// A scroll view that lets the controls under it hear what it takes: taps go on to its buttons,
/// drags to its relays, after it has scrolled itself.
class CommentScrollRect : public ScrollRect, public PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& data) override;
  /// Whether events go on to the controls beneath.
  virtual bool IsSpreadEvent() const { return true; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  const std::vector<Ref<EventTrigger>>& Targets() const { return m_targets; }

 private:
  void Spread(void (EventTrigger::*handler)(const PointerEventData&), const PointerEventData& data);

  std::vector<Ref<Button>> m_buttonTargets;
  std::vector<Ref<EventTrigger>> m_targets;
  FIELDS(CommentScrollRect, m_buttonTargets, m_targets)
};

/// Hands on drags only while it is scrolled to its top, so that pulling down there closes the
/// dialog while scrolling inside the list does not.
class SwipeCloseScrollRect : public CommentScrollRect {
 public:
  bool IsSpreadEvent() const override { return verticalNormalizedPosition() >= 1; }
};

}  // namespace TAVRO::Glintly

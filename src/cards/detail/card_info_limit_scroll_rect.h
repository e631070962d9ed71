#pragma once

#include "core/prelude.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::SceneContacts {

/// The page's vertical scroll view, which hands a mostly horizontal drag to the pager as soon as
/// the drag shows its direction.
class CardInfoLimitScrollRect : public engine::ScrollRect {
 public:
  void SetEventTrigger(Ref<engine::EventTrigger> trigger) { eventTrigger = std::move(trigger); }

  void OnInitializePotentialDrag(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  OptionalRef<engine::EventTrigger> eventTrigger;
  Vec2 startPos{0, 0};
  bool isCheck = false;
  bool isScroll = true;
  FIELDS(CardInfoLimitScrollRect, eventTrigger)
};

}  // namespace TAVRO::SceneContacts

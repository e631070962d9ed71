#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Glintly {

/// Tells which way a drag on its area went, once per drag.
class SwipeEvent : public UIBase {
 public:
  NESTED_ENUM(EMoveDirection, eLeft = 0, eRight = 1, eUp = 2, eDown = 3)

  const Action<EMoveDirection>& OnMoveEvent() const { return m_onMoveEvent; }
  void SetOnMoveEvent(Action<EMoveDirection> callback) { m_onMoveEvent = std::move(callback); }

  void OnBeginDrag(const PointerEventData& data);
  void OnDrag(const PointerEventData& data);
  void OnEndDrag(const PointerEventData& data);

  /// The direction of a drag by `d` screen pixels, if it has gone far enough to count.
  static std::optional<EMoveDirection> Judge(Vec2 d);

 protected:
  void Awake() override;

 private:
  OptionalRef<EventTrigger> m_eventTrigger;
  FIELDS(SwipeEvent, m_eventTrigger)

  bool m_isChecked = false;
  Action<EMoveDirection> m_onMoveEvent;
};

}  // namespace TAVRO::Glintly

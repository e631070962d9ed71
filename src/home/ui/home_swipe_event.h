#pragma once

#include <optional>

#include "core/ui/ui_base.h"
#include "engine/ui/events/pointer_handlers.h"

namespace TAVRO::SceneHome::UI {

/// Tells which way a finger sweeps across its area, once per drag, as soon as the sweep is long
/// enough: sideways when it runs within 45 degrees of the horizontal, else up or down. It also
/// tells of a tap and of a finger held still for `LongPressTime`.
class HomeSwipeEvent : public UIBase,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerClickHandler,
                       public engine::DragHandler {
 public:
  NESTED_ENUM(EMoveDirection, eLeft = 0, eRight = 1, eUp = 2, eDown = 3)

  /// Told the direction of each drag that sweeps far enough, at most once a drag.
  Action<EMoveDirection>& OnMoveEvent() { return m_onMoveEvent; }
  Action<const engine::PointerEventData&> OnClicked;
  /// Told once when a press has been held for `LongPressTime` without a drag.
  Action<> OnLongPressed;
  float LongPressTime = 0.5f;
  bool Enable() const { return enable; }
  void Enable(bool on) { enable = on; }

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 protected:
  void Update() override;

 private:
  /// The direction of a sweep from the press, if it is long enough to be meant.
  static std::optional<EMoveDirection> DirectionOf(Vec2 sweep);

  bool enable = true;
  bool m_isChecked = false;
  Action<EMoveDirection> m_onMoveEvent;
  bool isPointerDown = false;
  bool longPressed = false;
  float longPressedTimer = 0;
  FIELDS(HomeSwipeEvent, LongPressTime)
};

}  // namespace TAVRO::SceneHome::UI

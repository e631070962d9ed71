#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/events/pointer_handlers.h"

namespace TAVRO::SceneHome::UI {

/// Tells which way a finger swept across its area: left, right, up or down by the longer side
/// of the sweep, once it is long enough to be meant.
class HomeSwipeEvent : public UIBase, public engine::DragHandler {
 public:
  NESTED_ENUM(Direction, eLeft = 0, eRight = 1, eUp = 2, eDown = 3)

  /// Reports each finished sweep.
  Action<Direction> onSwipe;

  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

 private:
  /// Of the 1920-wide screen; shorter sweeps are taken for a wobble of a tap.
  static constexpr float kMinDistance = 80;

  Vec2 start{};
  bool dragging = false;
  FIELDS(HomeSwipeEvent)
};

}  // namespace TAVRO::SceneHome::UI

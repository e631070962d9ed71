#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Common {

/// A scroll view that also tells a horizontal swipe, after which that drag scrolls no further.
class SwipeScrollRect : public engine::ScrollRect {
 public:
  NESTED_ENUM(SwipeDir, None = 0, Left = 1, Right = 2)

  void OnInitializePotentialDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

  /// A drag longer than the drag threshold, more horizontal than vertical and longer than a
  /// sixteenth of the screen's width.
  static SwipeDir SwipeProc(const engine::PointerEventData& eventData);

  Action<SwipeDir> OnSwipe;

 private:
  bool bChecked = false;
  SwipeDir swipeDir = SwipeDir::None;
  FIELDS(SwipeScrollRect, OnSwipe)
};

}  // namespace TAVRO::Common

#pragma once

#include <array>

#include "core/ui/ui_base.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace UI {

/// Fades a scroll view's bars out when it has been still for a second, and in when it moves.
class ScrollBarAutoHide : public UIBase, public DragHandler {
 public:
  NESTED_ENUM(BarState, Visible = 0, Disable = 1, DisableWait = 2, VisibleWait = 3, Drag = 4)

  void OnBeginDrag(const PointerEventData&) override { bDrag = true; }
  void OnEndDrag(const PointerEventData&) override { bDrag = false; }

 protected:
  void OnEnable() override { Reset(); }
  void Start() override;
  void OnDisable() override;

 private:
  static constexpr float hideSecThreshold = 1;

  struct Bar {
    BarState state = BarState::Visible;
    float time = 0;
    float lastValue = 0;
    float lastSize = 0;
    float targetAlpha = 1;
    /// The handle's alpha when the present fade began, and the time since.
    float fadeFrom = 1;
    float fadeTime = 0;
    Coroutine step;
  };

  void Reset();
  Step Watch(int index);
  void Advance(Bar& bar, float value, float size) const;
  /// Empty when the bar or its handle is missing.
  Ref<Graphic> HandleOf(int index) const;

  OptionalRef<ScrollRect> scrollRect;
  /// Vertical, then horizontal; by default the scroll view's.
  std::array<OptionalRef<Scrollbar>, 2> scrollbars;
  std::array<Bar, 2> bars;
  bool bDrag = false;
  FIELDS(ScrollBarAutoHide, scrollRect, scrollbars)
};

}  // namespace UI

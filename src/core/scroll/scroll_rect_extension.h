#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/scroll_rect.h"

class ScrollRectExtension {
 public:
  /// Eases the view to a normalised position, 1 being the top. Needs a visible vertical bar.
  static Step MoveVertical(Ref<ScrollRect> scrollRect, float value) {
    constexpr float kShareEachFrame = 0.4f;
    constexpr float kCloseEnough = 0.001f;
    while (scrollRect && scrollRect->verticalScrollbar &&
           scrollRect->verticalScrollbar->isActiveAndEnabled()) {
      const float position = Lerp(scrollRect->verticalNormalizedPosition(), value, kShareEachFrame);
      const bool arrived = std::abs(position - value) < kCloseEnough;
      scrollRect->SetVerticalNormalizedPosition(arrived ? value : position);
      if (arrived) break;
      co_await NextFrame();
    }
  }
};

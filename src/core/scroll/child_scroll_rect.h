#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/scroll_rect.h"

/// A scroll view inside another, to which it hands gestures that are more vertical than horizontal.
class ChildScrollRect : public ScrollRect {
 public:
  /// The scroll view that takes the gestures more vertical than horizontal.
  void SetParent(const Ref<ScrollRect>& parent) { parentScrollRect = parent; }

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  OptionalRef<ScrollRect> parentScrollRect;
  Vec2 startPos{};
  bool eventFixed = false;
  bool parentEvent = false;
  bool parentEventInit = false;
  FIELDS(ChildScrollRect, parentScrollRect)
};

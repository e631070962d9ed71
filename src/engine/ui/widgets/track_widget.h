#pragma once

#include "engine/ui/widgets/selectable.h"

namespace engine {

ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// What sliders and scroll bars share: parts that are placed along a track by their anchors.
class TrackWidget : public Selectable, public DragHandler {
 public:
  bool UsesDragThreshold() const override { return false; }

  SlideDirection direction = SlideDirection::LeftToRight;
  OptionalRef<Transform> handleRect;  ///< Travels the length of its parent.
  Event<float> onValueChanged;
  FIELDS(TrackWidget, direction, handleRect, onValueChanged)

 protected:
  /// Anchors `part` to a stretch of its parent. 0 is where `direction` begins and 1 where it ends.
  void Place(const Ref<Transform>& part, float from, float to) const;
  /// Where the screen point falls along the parent of `part`, or along this object without one.
  float FractionAt(const Ref<Transform>& part, Vec2 screenPoint) const;

 private:
  int Axis() const;
  bool IsReversed() const;
};

}  // namespace engine

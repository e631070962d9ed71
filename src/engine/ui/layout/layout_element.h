#pragma once

#include "engine/scene/component.h"

namespace engine {

// Doubles as an index into a Vec2.
enum Axis : int { kHorizontal = 0, kVertical = 1 };

// What an object asks for along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // Its share of the room that is left over.
};

// Overrides what its object asks of a layout group or fitter. Negative values override nothing.
class LayoutElement final : public Component {
 public:
  LayoutSize Override(LayoutSize size, Axis axis) const;

  bool ignoreLayout = false;  // The parent's group leaves this object alone.
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float maxWidth = -1;  // Caps the preferred width, so that a text wraps.
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  FIELDS(LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
         maxWidth, flexibleWidth, flexibleHeight)
};

// Asks the object's layout group, or else its graphic, and applies its LayoutElement.
LayoutSize MeasureLayout(const Transform& transform, Axis axis);

// Whether the parent's group should place this object.
bool TakesPartInLayout(const Transform& transform);

}  // namespace engine

#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

// Lines its children up in a row or a column. They keep their own sizes unless told otherwise.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // Gives each child the size it asks for (see MeasureLayout), as far as there is room.
  bool childControlWidth = false;
  bool childControlHeight = false;
  // Shares out the room that is left over, as if every child were flexible.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;
  FIELDS(LinearLayoutGroup, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
         childForceExpandHeight, reverseArrangement)

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction_(direction) {}

 private:
  LayoutSize MeasureSlots(Axis axis, std::span<Slot> slots) final;
  void PlaceSlots(Axis axis, float room, std::span<Slot> slots) final;

  LayoutSize MeasureChild(const Transform& child, Axis axis) const;
  void PlaceAlong(float room, std::span<Slot> slots) const;
  void PlaceAcross(Axis axis, float room, std::span<Slot> slots) const;
  bool Controls(Axis axis) const {
    return axis == kHorizontal ? childControlWidth : childControlHeight;
  }

  Axis direction_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

}  // namespace engine

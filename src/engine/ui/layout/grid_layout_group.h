#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

// Puts its children into equal cells, starting at the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  NESTED_ENUM(Constraint, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2)
  NESTED_ENUM(StartAxis, Horizontal = 0, Vertical = 1)

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  StartAxis startAxis = StartAxis::Horizontal;  // Horizontal fills a row before the next.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  FIELDS(GridLayoutGroup, cellSize, spacing, startAxis, constraint, constraintCount)

 private:
  LayoutSize MeasureSlots(Axis axis, std::span<Slot> slots) final;
  void PlaceSlots(Axis axis, float room, std::span<Slot> slots) final;

  Axis fillAxis() const { return static_cast<Axis>(startAxis); }
  // The columns and rows that `count` cells take.
  glm::ivec2 Dimensions(int count) const;
  int CellsThatFit(Axis axis) const;
  float Extent(Axis axis, int cells) const;
};

}  // namespace engine

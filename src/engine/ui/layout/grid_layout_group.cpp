/*
 * Lays children out in equal cells, ignoring what each child asks for. Measuring and placing both
 * derive the columns and rows from the child count through `Dimensions`, so they agree as long as
 * the rectangle stays the same between them.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include "engine/scene/transform.h"

namespace engine {

COMPONENT(GridLayoutGroup)

int GridLayoutGroup::CellsThatFit(Axis axis) const {
  constexpr float kTolerance = 0.01f;
  const float room = transform()->rect().size()[axis] - padding.Total(axis);
  const float pitch = std::max(cellSize[axis] + spacing[axis], 1.0f);
  // A row of n cells has n - 1 gaps, so one extra spacing is added to the room: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps rounding noise from losing the
  // last cell.
  return static_cast<int>((room + spacing[axis] + kTolerance) / pitch);
}

glm::ivec2 GridLayoutGroup::Dimensions(int count) const {
  if (count == 0) return {0, 0};
  const bool flexible = constraint == Constraint::Flexible;
  const Axis fixedAxis = constraint == Constraint::FixedRowCount ? kVertical : kHorizontal;
  const Axis limited = flexible ? fillAxis() : fixedAxis;
  glm::ivec2 dimensions;
  // At least one cell keeps the division below valid, and no line is longer than the count. The
  // other axis rounds up: 7 cells at 3 per line take 3 lines.
  dimensions[limited] = std::clamp(flexible ? CellsThatFit(limited) : constraintCount, 1, count);
  dimensions[1 - limited] = (count + dimensions[limited] - 1) / dimensions[limited];
  return dimensions;
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
  if (cells == 0) return 0;
  return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

LayoutSize GridLayoutGroup::MeasureSlots(Axis axis, std::span<Slot> slots) {
  const float extent = Extent(axis, Dimensions(static_cast<int>(slots.size()))[axis]);
  const bool canRewrap = constraint == Constraint::Flexible && axis == fillAxis();
  // A flexible grid can wrap down to a single cell per line, so it needs no more than that along
  // the fill axis.
  return {canRewrap ? std::min(extent, cellSize[axis]) : extent, extent};
}

void GridLayoutGroup::PlaceSlots(Axis axis, float room, std::span<Slot> slots) {
  const int count = static_cast<int>(slots.size());
  const glm::ivec2 dimensions = Dimensions(count);
  const float start = AlignedStart(axis, room - Extent(axis, dimensions[axis]));
  const int perLine = dimensions[fillAxis()];
  for (int i = 0; i < count; ++i) {
    const int cell = axis == fillAxis() ? i % perLine : i / perLine;
    slots[i].start = start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]);
    slots[i].size = cellSize[axis];
  }
}

}  // namespace engine

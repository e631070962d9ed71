/*
 * Measures a row or column of children on one axis at a time, then gives each slot a start and a
 * size. MeasureSlots stores each child's request in its slot, and the Place methods read it back,
 * so measuring must come first. Along direction_ the children share the room; across it each is
 * fitted into the whole room alone.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace engine {

COMPONENT(HorizontalLayoutGroup)
COMPONENT(VerticalLayoutGroup)

LayoutSize LinearLayoutGroup::MeasureChild(const Transform& child, Axis axis) const {
  LayoutSize size;
  if (Controls(axis)) {
    size = MeasureLayout(child, axis);
  } else {
    size.min = size.preferred = child.rect().size()[axis];
  }
  if (axis == kHorizontal ? childForceExpandWidth : childForceExpandHeight) {
    size.flexible = std::max(size.flexible, 1.0f);
  }
  return size;
}

LayoutSize LinearLayoutGroup::MeasureSlots(Axis axis, std::span<Slot> slots) {
  // Reorders the caller's slots in place, so a second call on the same span would turn them back.
  if (reverseArrangement) std::ranges::reverse(slots);
  const bool along = axis == direction_;
  const auto combine = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  // Three slots with spacing 5 have gaps of 10. The empty check keeps the unsigned size() - 1 from
  // wrapping round.
  const float gaps = along && !slots.empty() ? spacing * static_cast<float>(slots.size() - 1) : 0;
  LayoutSize total{gaps, gaps, 0};
  for (Slot& slot : slots) {
    slot.wanted = MeasureChild(*slot.child, axis);
    total = {combine(total.min, slot.wanted.min), combine(total.preferred, slot.wanted.preferred),
             combine(total.flexible, slot.wanted.flexible)};
  }
  return total;
}

void LinearLayoutGroup::PlaceSlots(Axis axis, float room, std::span<Slot> slots) {
  if (axis == direction_) {
    PlaceAlong(room, slots);
  } else {
    PlaceAcross(axis, room, slots);
  }
}

void LinearLayoutGroup::PlaceAlong(float room, std::span<Slot> slots) const {
  const LayoutSize& total = measured(direction_);
  const float outerRoom = room + padding.Total(direction_);
  // Two children of min 10 and preferred 30, without spacing or padding, total 20 and 60. An outer
  // room of 40 gives 0.5, so each cell is 20.
  const float fullness = InverseLerp(total.min, total.preferred, outerRoom);
  const float surplus = std::max(0.0f, outerRoom - total.preferred);
  const float perFlexible = total.flexible > 0 ? surplus / total.flexible : 0;
  float start = total.flexible > 0 ? 0 : AlignedStart(direction_, surplus);
  for (Slot& slot : slots) {
    const LayoutSize& wanted = slot.wanted;
    const float cell = Lerp(wanted.min, wanted.preferred, fullness) + wanted.flexible * perFlexible;
    // An uncontrolled child keeps its size and is aligned within its cell; the next start still
    // advances by the whole cell.
    slot.size = Controls(direction_) ? cell : wanted.preferred;
    slot.start = start + AlignedStart(direction_, cell - slot.size);
    start += cell + spacing;
  }
}

void LinearLayoutGroup::PlaceAcross(Axis axis, float room, std::span<Slot> slots) const {
  for (Slot& slot : slots) {
    const LayoutSize& wanted = slot.wanted;
    const float most = wanted.flexible > 0 && Controls(axis) ? room : wanted.preferred;
    // The minimum wins over the room: a min of 50 in a room of 40 gives 50, and AlignedStart gets
    // -10.
    slot.size = std::max(wanted.min, std::min(room, most));
    slot.start = AlignedStart(axis, room - slot.size);
  }
}

}  // namespace engine

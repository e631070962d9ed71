/*
 * Gathers the children that take part into slots, has the subclass measure and place them, and
 * writes the result to their transforms. `Arrange` uses the slots left by the last `Measure`, so
 * the two must run as a pair for each axis, with no child destroyed in between. What was written
 * is remembered per axis to skip needless writes.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/base/strings.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr Vec2 kTopLeftAnchor{0, 1};

}  // namespace

std::optional<Padding> Padding::Parse(std::string_view text) {
  std::vector<float> sides;
  for (const std::string& word : SplitWords(text)) {
    const std::optional<float> side = ParseFloat(word);
    if (!side) return std::nullopt;
    sides.push_back(*side);
  }
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) return std::nullopt;
  // The remainder repeats short forms: "4 8" gives left 4, top 8, right 4, bottom 8, and a single
  // value fills all four.
  return Padding{sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

void LayoutGroup::Measure(Axis axis) {
  slots_.clear();
  for (const Ref<Transform>& child : transform()->children()) {
    if (TakesPartInLayout(*child)) slots_.push_back({child.get()});
  }
  LayoutSize& total = measured_[axis] = MeasureSlots(axis, slots_);
  total.min += padding.Total(axis);
  total.preferred += padding.Total(axis);
}

LayoutGroup::Placement LayoutGroup::PlacementOf(const Slot& slot, Axis axis) const {
  const float start = padding.Start(axis) + slot.start;
  const Vec2 pivot = slot.child->pivot;
  // Positions count upwards from the top anchor, so going down is negative: start 10, size 40 and
  // pivot 0.5 give -30.
  const float position =
      axis == kHorizontal ? start + slot.size * pivot.x : -start - slot.size * (1 - pivot.y);
  return {slot.child, position, slot.size};
}

bool LayoutGroup::IsInPlace(Axis axis) const {
  return std::ranges::equal(slots_, written_[axis], [&](const Slot& slot, const Placement& last) {
    const Transform& child = *slot.child;
    // The position is compared with the one last written, not with the child's present one, so a
    // dragged child stays put. A changed size or anchor on the child does cause a rewrite.
    return PlacementOf(slot, axis) == last && child.sizeDelta[axis] == slot.size &&
           child.anchorMin[axis] == kTopLeftAnchor[axis];
  });
}

void LayoutGroup::Arrange(Axis axis) {
  PlaceSlots(axis, transform()->rect().size()[axis] - padding.Total(axis), slots_);
  if (IsInPlace(axis)) return;
  written_[axis].clear();
  for (const Slot& slot : slots_) {
    const Placement& placement = written_[axis].emplace_back(PlacementOf(slot, axis));
    Transform& child = *slot.child;
    child.anchorMin[axis] = child.anchorMax[axis] = kTopLeftAnchor[axis];
    child.anchoredPosition[axis] = placement.position;
    child.sizeDelta[axis] = placement.size;
  }
}

void LayoutGroup::Invalidate() {
  // An empty record no longer matches the slots, so the next `Arrange` writes all children again.
  for (auto& placements : written_) placements.clear();
}

}  // namespace engine

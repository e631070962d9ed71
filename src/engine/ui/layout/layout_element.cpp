/*
 * Works out what one object asks of its parent's group or its own fitter. Content is measured
 * first, from an enabled group or else an enabled graphic, and an enabled `LayoutElement` then
 * overrides parts of it. A separate test decides whether the object is placed at all.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

template <class T>
Ref<T> EnabledComponent(const Transform& transform) {
  const Ref<T> component = transform.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

LayoutSize MeasureContent(const Transform& transform, Axis axis) {
  // This is the group's stored result, not a new measurement, so the group's `Measure` must have
  // run for this axis beforehand.
  if (const auto group = EnabledComponent<LayoutGroup>(transform)) return group->measured(axis);
  if (const auto graphic = EnabledComponent<Graphic>(transform)) {
    // A graphic states just a preference; its minimum and flexible share stay 0.
    return {.preferred = graphic->PreferredSize()[axis]};
  }
  return {};
}

}  // namespace

COMPONENT(LayoutElement)

LayoutSize LayoutElement::Override(LayoutSize size, Axis axis) const {
  const auto take = [axis](float& value, float horizontal, float vertical) {
    const float wanted = axis == kHorizontal ? horizontal : vertical;
    // Zero is a real override, such as a minimum of nothing; negative values keep what was
    // measured.
    if (wanted >= 0) value = wanted;
  };
  take(size.min, minWidth, minHeight);
  take(size.preferred, preferredWidth, preferredHeight);
  take(size.flexible, flexibleWidth, flexibleHeight);
  if (axis == kHorizontal && maxWidth >= 0) size.preferred = std::min(size.preferred, maxWidth);
  // Runs after the cap, so the minimum wins: a preferred 300 capped at 200 becomes 250 when the
  // minimum is 250.
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

LayoutSize MeasureLayout(const Transform& transform, Axis axis) {
  const LayoutSize content = MeasureContent(transform, axis);
  const auto element = EnabledComponent<LayoutElement>(transform);
  return element ? element->Override(content, axis) : content;
}

bool TakesPartInLayout(const Transform& transform) {
  if (!transform.gameObject()->activeSelf()) return false;
  const auto element = EnabledComponent<LayoutElement>(transform);
  return !element || !element->ignoreLayout;
}

}  // namespace engine

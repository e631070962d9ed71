/*
 * Reads the attributes that name, place and switch an object, and takes them out of the element so
 * that the rest can be read as component fields. Absent attributes leave the object as it was, and
 * malformed ones fail with the element's place. ApplyPlacement keeps a fixed order, because later
 * steps override or build on earlier ones.
 */
#include "engine/layout/placement.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/object/layer_mask.h"

namespace engine {
namespace {

// Having one of these makes an element an object of its own. `clips` counts too, though
// ApplyPlacement leaves it for LayoutBuilder to take.
constexpr std::string_view kPlacementAttributes[] = {"name",   "anchor", "pivot", "pos",
                                                     "size",   "margin", "scale", "rotation",
                                                     "active", "layer",  "tag",   "clips"};

/// Lower left and upper right anchor.
constexpr std::pair<std::string_view, std::string_view> kAnchorPresets[] = {
    {"top-left", "0 1 0 1"},    {"top", ".5 1 .5 1"},      {"top-right", "1 1 1 1"},
    {"left", "0 .5 0 .5"},      {"center", ".5 .5 .5 .5"}, {"right", "1 .5 1 .5"},
    {"bottom-left", "0 0 0 0"}, {"bottom", ".5 0 .5 0"},   {"bottom-right", "1 0 1 0"},
    {"fill-top", "0 1 1 1"},    {"fill-x", "0 .5 1 .5"},   {"fill-bottom", "0 0 1 0"},
    {"fill-left", "0 0 0 1"},   {"fill-y", ".5 0 .5 1"},   {"fill-right", "1 0 1 1"},
    {"fill", "0 0 1 1"}};

template <class T>
void ReadInto(const Markup& element, std::string_view name, std::string_view text, T& value) {
  if (!ParseValue(ValueOf(value), text))
    element.Fail(fmt::format("{} cannot be \"{}\"", name, text));
}

// False means the attribute is absent and `value` is untouched.
template <class T>
bool TakeInto(Markup& element, std::string_view name, T& value) {
  const std::optional<std::string> text = element.Take(name);
  if (text) ReadInto(element, name, *text, value);
  return text.has_value();
}

// The preset "fill-top" stands for "0 1 1 1": anchors from (0, 1) to (1, 1), and the pivot midway
// at (.5, 1). Anchors given as numbers leave the pivot alone.
void ApplyAnchor(Markup& element, Transform& transform) {
  std::optional<std::string> text = element.Take("anchor");
  if (!text) return;
  const auto* preset =
      std::ranges::find(kAnchorPresets, *text, [](const auto& entry) { return entry.first; });
  const bool isPreset = preset != std::end(kAnchorPresets);
  Vec4 anchors{NAN};
  ReadInto(element, "anchor", isPreset ? preset->second : *text, anchors);
  transform.anchorMin = {anchors.x, anchors.y};
  // NAN marks numbers that were not given. With two, as in ".5 0", both anchors are that point.
  transform.anchorMax = std::isnan(anchors.w) ? transform.anchorMin : Vec2(anchors.z, anchors.w);
  if (isPreset) transform.pivot = (transform.anchorMin + transform.anchorMax) / 2.0f;
}

void ApplyMargin(Markup& element, Transform& transform) {
  Vec4 margin{NAN};  // Left, top, right, bottom.
  if (!TakeInto(element, "margin", margin)) return;
  // Two numbers are horizontal and vertical: "10 20" means 10 left and right, 20 top and bottom.
  if (std::isnan(margin.w)) margin = {margin.x, margin.y, margin.x, margin.y};
  const Vec2 low{margin.x, margin.w};
  const Vec2 high{margin.z, margin.y};
  for (int axis = 0; axis < 2; ++axis) {
    const float pivot = transform.pivot[axis];
    // Only an axis stretched between its anchors shrinks. Margins of 10 and 30 with pivot .5 take
    // 40 off the size and move the position by 10 * .5 - 30 * .5 = -10. Where the anchors meet,
    // the size stays; with pivot 0 the low margin alone moves the object.
    if (transform.anchorMin[axis] != transform.anchorMax[axis])
      transform.sizeDelta[axis] -= low[axis] + high[axis];
    transform.anchoredPosition[axis] += low[axis] * (1 - pivot) - high[axis] * pivot;
  }
}

void ApplyRotation(Markup& element, Transform& transform) {
  const std::string* text = element.Find("rotation");
  // A single number turns about z: "90" leaves x and y as they are.
  if (text && SplitWords(*text).size() == 1) {
    TakeInto(element, "rotation", transform.localEulerAngles.z);
  } else {
    TakeInto(element, "rotation", transform.localEulerAngles);
  }
}

}  // namespace

bool IsPlacementAttribute(std::string_view name) {
  return std::ranges::find(kPlacementAttributes, name) != std::end(kPlacementAttributes);
}

void ApplyPlacement(Markup& element, GameObject& object) {
  TakeInto(element, "name", object.name);
  TakeInto(element, "tag", object.tag);
  if (const std::optional<std::string> layer = element.Take("layer")) {
    const std::optional<int> parsed = LayerMask::ParseLayer(*layer);
    if (!parsed) element.Fail(fmt::format("unknown layer \"{}\"", *layer));
    object.layer = *parsed;
  }
  if (bool active = true; TakeInto(element, "active", active)) object.SetActive(active);

  Transform& transform = *object.transform();
  // The anchor goes first, since a preset sets the pivot that an explicit `pivot` may then
  // replace.
  ApplyAnchor(element, transform);
  TakeInto(element, "pivot", transform.pivot);
  TakeInto(element, "size", transform.sizeDelta);
  if (Vec3 position{0}; TakeInto(element, "pos", position)) {
    transform.anchoredPosition = position;
    transform.localZ = position.z;
  }
  // Needs the final anchors and pivot, and adjusts the size and position in place; assigning those
  // afterwards would undo the margin.
  ApplyMargin(element, transform);
  TakeInto(element, "scale", transform.localScale);
  ApplyRotation(element, transform);
}

}  // namespace engine

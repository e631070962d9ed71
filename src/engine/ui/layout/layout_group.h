#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/text_settings.h"
#include "engine/ui/layout/layout_controller.h"

namespace engine {

struct Padding {
  // "all", "horizontal vertical" or "left top right bottom", like a margin.
  static std::optional<Padding> Parse(std::string_view text);

  float Start(Axis axis) const { return axis == kHorizontal ? left : top; }
  float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Places its active children, anchoring them to its top left corner. It writes to them only when
// the result has changed, so a child that is dragged or animated is not pulled back every frame.
class LayoutGroup : public LayoutController {
 public:
  // What the children need together, as last measured.
  const LayoutSize& measured(Axis axis) const { return measured_[axis]; }
  float preferredWidth() const { return measured(kHorizontal).preferred; }
  float preferredHeight() const { return measured(kVertical).preferred; }

  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  FIELDS(LayoutGroup, padding, childAlignment)

 protected:
  // One child along one axis.
  struct Slot {
    Transform* child;  // Only valid during the pass that measured it.
    LayoutSize wanted;
    float start = 0;  // From the left or the top.
    float size = 0;
  };

  // Fills in `wanted` and returns the total without padding.
  virtual LayoutSize MeasureSlots(Axis axis, std::span<Slot> slots) = 0;
  // Fills in `start` and `size` within `room`, which excludes the padding.
  virtual void PlaceSlots(Axis axis, float room, std::span<Slot> slots) = 0;

  // Where aligned content starts when `freeRoom` is left over.
  float AlignedStart(Axis axis, float freeRoom) const {
    return freeRoom * AlignmentShares(childAlignment)[axis];
  }

 private:
  struct Placement {
    const Transform* child;
    float position;
    float size;

    bool operator==(const Placement&) const = default;
  };

  void Measure(Axis axis) final;
  void Arrange(Axis axis) final;
  void Invalidate() final;
  bool controlsChildren() const final { return true; }

  Placement PlacementOf(const Slot& slot, Axis axis) const;
  bool IsInPlace(Axis axis) const;

  std::array<LayoutSize, 2> measured_;
  std::vector<Slot> slots_;
  std::array<std::vector<Placement>, 2> written_;
};

}  // namespace engine

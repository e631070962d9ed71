#pragma once

#include <optional>

#include "engine/ui/widgets/scrollbar.h"

namespace engine {

ENUM(MovementType, Unrestricted, Elastic, Clamped)

/// Moves `content` about inside `viewport` by drags, the wheel and scroll bars. Distances are in
/// the viewport's units and times unscaled. Overrides call their base.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  /// x runs from 0 at the left to 1, y from 0 at the bottom to 1 at the top. Content that fits is
  /// at the top left.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  void StopMovement();
  bool isDragging() const { return dragPointer_.has_value(); }
  /// `viewport`, or the object's own rectangle without one.
  Ref<Transform> viewRect() const { return viewport ? Ref<Transform>(viewport) : transform(); }

  void OnInitializePotentialDrag(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  /// A view with nothing to scroll that way leaves the wheel to the one around it.
  void OnScroll(const PointerEventData& data) override;

  Ref<Transform> content;
  OptionalRef<Transform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  ///< About the seconds that springing back takes.
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The share of the speed left after a second.
  float scrollSensitivity = 120;    ///< Distance for one notch of the wheel.
  OptionalRef<Scrollbar> horizontalScrollbar;
  OptionalRef<Scrollbar> verticalScrollbar;
  bool autoHideScrollbars = true;  ///< Deactivates a bar while the content fits.
  Vec2 velocity{0};
  /// Fires late in each frame in which the content moved or a size changed.
  Event<Vec2> onValueChanged;
  FIELDS(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
         decelerationRate, scrollSensitivity, horizontalScrollbar, verticalScrollbar,
         autoHideScrollbars, onValueChanged)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// Both in the viewport's space. Content smaller than the view counts as filling it.
  struct Bounds {
    Rect view, content;

    /// How far the content can travel.
    Vec2 Range() const { return content.size() - view.size(); }
    bool operator==(const Bounds&) const = default;
  };

  Bounds Measure() const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  /// What would bring the content back inside its limits after it moved by `shift`.
  Vec2 Correction(const Bounds& bounds, Vec2 shift) const;
  void SetNormalized(int axis, float position);
  void Glide(float seconds);
  void UpdateScrollbar(int axis, const Bounds& bounds);

  std::optional<int> dragPointer_;
  Vec2 dragPointerStart_{};
  Vec2 dragContentStart_{};
  Vec2 lastPosition_{};
  Bounds lastBounds_;
};

}  // namespace engine

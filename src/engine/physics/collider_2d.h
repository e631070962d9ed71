// Shapes in the world's x-y plane, for picking and triggers. Nothing is moved by them.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Camera;
class Collider2D;

/// A component that implements this hears which other colliders overlap those of its object.
class TriggerListener {
 public:
  virtual void OnTriggerEnter2D(const Ref<Collider2D>& /*other*/) {}
  /// In every later frame of the overlap.
  virtual void OnTriggerStay2D(const Ref<Collider2D>& /*other*/) {}
  /// Also when either collider is disabled; `other` may then be destroyed.
  virtual void OnTriggerExit2D(const Ref<Collider2D>& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// A box, or the ellipse inside it. Triggers compare upright bounds.
class Collider2D : public Component {
 public:
  NESTED_ENUM(Shape, Box, Ellipse)

  /// The enabled colliders under a world point whose layer is in the mask, nearest (least z)
  /// first. Of two at the same depth the one later in the hierarchy comes first: a child before
  /// its parent, a later sibling before an earlier one, as a layout draws them.
  static std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, int layerMask = -1);
  /// The same under a screen point as the camera sees it, nearest to the camera first; each
  /// collider is met where the camera's ray crosses its own plane.
  static std::vector<Ref<Collider2D>> OverlapPointAll(const Camera& camera, Vec2 screenPoint,
                                                      int layerMask = -1);
  /// For the frame loop: after everything has moved, before LateUpdate.
  static void RaiseTriggers();

  bool OverlapPoint(Vec2 point) const;
  /// In world space.
  Rect bounds() const;

  Shape shape = Shape::Box;
  /// In local units, around the middle of the object's rectangle; zero takes that rectangle's size.
  Vec2 extent{0};
  Vec2 offset{0};
  /// Off, the collider takes no part in triggers but can still be picked.
  bool simulated = true;

 protected:
  void OnEnable() override;

 private:
  struct Hit;
  static std::vector<Ref<Collider2D>> Nearest(std::vector<Hit> hits);

  Rect LocalBox() const;
  void Measure();
  void UpdateOverlaps();

  std::vector<Weak<Collider2D>> overlapping_;
  bool isListed_ = false;
  // Measured once a frame, before any trigger is raised.
  bool isHeard_ = false;
  bool takesPart_ = false;
  Rect frameBounds_{};

  FIELDS(Collider2D, shape, extent, offset, simulated)
};

}  // namespace engine

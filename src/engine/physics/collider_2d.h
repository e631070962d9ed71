// Shapes in the world's x-y plane, for picking and triggers. Nothing is moved by them.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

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

  /// The enabled colliders under a world point whose layer is in the mask, nearest (least z) first.
  static std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, int layerMask = -1);
  /// For the frame loop.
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
  Rect LocalBox() const;
  void UpdateOverlaps();
  void Notify(void (TriggerListener::*event)(const Ref<Collider2D>&), const Ref<Collider2D>& other);

  std::vector<Weak<Collider2D>> overlapping_;
  bool isListed_ = false;

  FIELDS(Collider2D, shape, extent, offset, simulated)
};

}  // namespace engine

#pragma once

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::Tutorial {

/// The arrow that points at the control to use, from one of five directions, with a tap, long-tap
/// or swipe hint.
class Arrow : public UIBase {
 public:
  NESTED_ENUM(ArrowDir, BottomRight = 0, BottomLeft = 1, TopRight = 2, TopLeft = 3, Top = 4)
  NESTED_ENUM(ArrowAnimationKey, Tap = 0, LongTap = 1, Swipe = 2)

  /// Another value keeps the rotation and only places the arrow again.
  void SetDir(int direction);
  ArrowDir Dir() const { return dir; }
  /// At the target's corner or centre for the direction, plus the offsets; without a target, at
  /// the offsets.
  void SetTarget(Ref<Transform> target, float offsetX, float offsetY);
  /// At the point of the target's own space, without a corner.
  void SetPos(Ref<Transform> target, float offsetX, float offsetY);
  void SetAnimation(ArrowAnimationKey key);
  void SetLongTapMode();
  void SetSliderActive(bool flag);
  void SetSliderValue(float value);

 protected:
  void Awake() override { SetDir(ToInt(ArrowDir::BottomRight)); }

 private:
  void PlaceAtWorld(Vec3 world);

  OptionalRef<engine::Animation> anim;
  OptionalRef<Slider> slider;
  FIELDS(Arrow, anim, slider)

  ArrowDir dir = ArrowDir::BottomRight;
  Ref<Transform> target;
  float offsetX = 0;
  float offsetY = 0;
};

}  // namespace TAVRO::Tutorial

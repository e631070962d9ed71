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
  /// What SetTarget last aimed at. SetPos only places the arrow and leaves it, and its offsets, as
  /// they were, for a later SetDir.
  const Ref<Transform>& Target() const { return target; }
  /// At the target's corner or centre for the direction, plus the offsets; without a target, at
  /// the offsets. The tip stands there. An arrow that runs off the screen there, where the lesson
  /// has left it by the frame's end, is mirrored to a neighbouring corner that keeps it on screen;
  /// Dir still gives the direction asked for.
  void SetTarget(Ref<Transform> target, float offsetX, float offsetY);
  /// At the point of `at`'s own space, without a corner; without it, at the offsets.
  void SetPos(Ref<Transform> at, float offsetX, float offsetY);
  void SetAnimation(ArrowAnimationKey key);
  void SetLongTapMode();
  void SetSliderActive(bool flag);
  void SetSliderValue(float value);

 protected:
  void Awake() override { SetDir(ToInt(ArrowDir::BottomRight)); }
  void LateUpdate() override;

 private:
  /// The point of the target's own rectangle that `way` stands at, before the offsets.
  Vec2 AnchorOf(ArrowDir way) const;
  /// The drawn arrow lies on the screen, wherever its hint moves it.
  bool FitsTheScreen() const;
  void PlaceAtWorld(Vec3 world);

  OptionalRef<engine::Animation> anim;
  OptionalRef<Slider> slider;
  /// The drawn arrow, pointing along its own x axis with its tip at the arrow's origin.
  OptionalRef<Transform> body;
  FIELDS(Arrow, anim, slider, body)

  ArrowDir dir = ArrowDir::BottomRight;
  Ref<Transform> target;
  float offsetX = 0;
  float offsetY = 0;
  /// Placed at a target since the last frame, and not yet seen whether it fits the screen.
  bool keepOnScreen = false;
};

}  // namespace TAVRO::Tutorial

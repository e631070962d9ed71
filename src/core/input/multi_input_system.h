#pragma once

#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "engine/render/camera.h"

namespace WholeInput {

/// One view of "the touch", be it the mouse or the first finger, and of what lies under it.
class MultiInputSystem : public BehaviourSingleton<MultiInputSystem> {
 public:
  NESTED_ENUM(MultiTouchInfo, NONE = -1, BEGAN = 0, MOVED = 1, HOLD_DOWN = 2, ENDED = 3,
              CANCELED = 4)

  /// Movement is measured between calls in consecutive frames.
  static MultiTouchInfo GetTouchInfo();
  /// Screen pixels; zero without a touch.
  static Vec3 GetTouchPosition();
  static std::vector<Vec3> GetMultiTouchPosition();
  static int GetTouchCount();

  // `layer` is a mask. The flat picks ignore `distance`.
  /// `hitPos` is the touch's screen position.
  static Ref<GameObject> Ray2D(Vec3& hitPos, const Ref<Camera>& camera, int layer, float distance);
  /// Null when there is none.
  static Array<Ref<GameObject>> Ray2DAll(const Ref<Camera>& camera, int layer, float distance);
  static Ref<GameObject> Ray3D(const Ref<Camera>& camera, int layer, float distance);
  static std::vector<Ref<GameObject>> Ray3DAll(const Ref<Camera>& camera, int layer,
                                               float distance);

 private:
  MultiTouchInfo Read();

  Vec3 touchPosition{};
  int64_t touchFrameCount = -1;
  MultiTouchInfo memoryTouchInfo = MultiTouchInfo::NONE;
};

class CommonInputControl : public BehaviourSingleton<CommonInputControl> {
 public:
  using OnTouch = Action<>;
  using OnSwipe = Action<>;

  static void Touch(const OnTouch& onTouch) { onTouch(); }
  static void Swipe(const OnSwipe& onSwipe) { onSwipe(); }
};

}  // namespace WholeInput

#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/raw_image.h"

namespace TAVRO::RoomDate {

/// The room's 3D camera, drawn into a picture of the screen: one finger looks about, two fingers
/// (or the wheel) zoom towards the point between them, within bounds that widen as it zooms in.
class RoomCameraController : public BehaviourBase {
 public:
  /// Input is taken; a present being dragged holds it off.
  static inline bool isActive = true;

  void ChangeResolution(float ratio);
  /// Moves `target` towards `goal` by `t`, stopping where the line leaves the box. On an axis
  /// with no way to go, the bound holds and the way along the line is kept.
  static Vec3 LerpXY(Vec3 target, Vec3 goal, float t, float xMax, float xMin, float yMax,
                     float yMin);

  float screenChangeRaito = 1.9f;
  float screenChangeUpDownRaito = 0.0301f;
  float screenChangeWidthRaito = -0.4197f;
  float swipSpeed = 0.01f;
  float pinchSpeed = 0.04f;
  float leftCo = 0.112f;
  float rightCo = 0.112f;
  float downCo = 0.54f;
  float upCo = 0.525f;
  float fovMin = 8;
  float fovMoveCo = 20;
  float fovMax = 25;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Bounds {
    float pitchMin, pitchMax, yawMin, yawMax;
  };
  Bounds BoundsNow() const;
  /// Turns by the finger's move from `previousPos` to `currentPos`.
  void Turn(Vec2 currentPos);
  void Pinch();
  /// Keeps the one-finger turn's last point on a finger still held, so that the finger left
  /// after a pinch turns on from where it is, without a jump.
  void FollowPinchFinger();

  /// The screen's camera, whose stack must not hold the room camera.
  OptionalRef<Camera> cameraMain;
  OptionalRef<Camera> camera;
  OptionalRef<RawImage> cameraTarget;
  Ref<RenderTexture> m_renderTexture;
  float baseX = 0;
  float baseY = 0;
  Vec2 previousPos{0};
  bool pinching = false;
  Vec3 pinchStartRot{0};
  Vec3 middleRot{0};
  float pinchStartFov = 0;
  float pinchChangeValue = 1;
  FIELDS(RoomCameraController, cameraMain, camera, cameraTarget, screenChangeRaito,
         screenChangeUpDownRaito, screenChangeWidthRaito, swipSpeed, pinchSpeed, leftCo, rightCo,
         downCo, upCo, fovMin, fovMoveCo, fovMax)
};

}  // namespace TAVRO::RoomDate

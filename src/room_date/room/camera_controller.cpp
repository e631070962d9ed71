#include "room_date/room/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "core/screen/screen_manager.h"
#include "engine/input/input.h"
#include "engine/render/render_texture_pool.h"
#include "engine/render/screen.h"

namespace TAVRO::RoomDate {
namespace {

constexpr float kWideAspect = 1.7777778f;

/// Pitch read in -180..180, as the bounds are written.
Vec3 SignedAngles(Vec3 euler) {
  if (euler.x > 180) euler.x -= 360;
  return euler;
}

}  // namespace

COMPONENT(RoomDate::RoomCameraController)

void RoomCameraController::ChangeResolution(float ratio) {
  if (!cameraTarget || !camera) return;
  if (m_renderTexture) RenderTexturePool::ReleaseTemporary(m_renderTexture);
  const Vec2 size =
      ::ScreenManager::DefaultScreenSize() * ::ScreenManager::BaseResolutionRatio() * ratio;
  m_renderTexture = RenderTexturePool::GetTemporary(static_cast<int>(std::floor(size.x)),
                                                    static_cast<int>(std::floor(size.y)));
  camera->targetTexture = m_renderTexture;
  cameraTarget->texture = m_renderTexture;
}

void RoomCameraController::Start() {
  BehaviourBase::Start();
  if (!camera) camera = GetComponent<Camera>();
  if (!camera) return;
  ChangeResolution(1);
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  const Ref<Transform> at = camera->transform();
  const Vec3 forward = at->localRotation() * Vec3(0, 0, 1);
  at->SetLocalPosition(at->localPosition() +
                       forward * (screenChangeRaito * (aspect - kWideAspect)));
  const Vec3 euler = SignedAngles(at->localEulerAngles);
  baseX = euler.x;
  baseY = euler.y;
  fovMax = camera->fieldOfView;
  isActive = true;
  camera->renderType = CameraRenderType::Base;
  if (cameraMain) cameraMain->RemoveFromStack(*camera);
}

void RoomCameraController::OnDestroy() {
  if (m_renderTexture) RenderTexturePool::ReleaseTemporary(m_renderTexture);
  BehaviourBase::OnDestroy();
}

RoomCameraController::Bounds RoomCameraController::BoundsNow() const {
  const float zoom = fovMax - camera->fieldOfView;
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  const float v = zoom * screenChangeUpDownRaito * aspect;
  const float h = zoom * screenChangeWidthRaito * aspect;
  return {baseX - zoom * upCo + v, baseX + zoom * downCo - v, baseY - zoom * leftCo + h,
          baseY + zoom * rightCo - h};
}

void RoomCameraController::Turn(Vec2 currentPos) {
  const Bounds bounds = BoundsNow();
  const Ref<Transform> at = camera->transform();
  Vec3 euler = SignedAngles(at->localEulerAngles);
  // Yaw is read back in 0..360 too: a view turned left of a starting yaw of 0 reads as 359, and
  // clamped as that it would leap to the far right bound. Read it beside the starting yaw.
  euler.y = baseY + std::remainder(euler.y - baseY, 360.f);
  // A room may set margins that cross a range over (its lower bound above its upper one), and a
  // clamp to a crossed range has no defined result: the view would turn anywhere. Such a range
  // holds at its lower bound.
  euler.x = std::clamp(euler.x - (previousPos.y - currentPos.y) * swipSpeed, bounds.pitchMin,
                       std::max(bounds.pitchMin, bounds.pitchMax));
  euler.y = std::clamp(euler.y + (previousPos.x - currentPos.x) * swipSpeed, bounds.yawMin,
                       std::max(bounds.yawMin, bounds.yawMax));
  at->SetLocalEulerAngles(euler);
}

void RoomCameraController::Pinch() {
  const std::optional<engine::Pinch> pinch = Input::pinch();
  if (!pinch) {
    pinching = false;
    return;
  }
  const Ref<Transform> at = camera->transform();
  if (pinch->began || !pinching) {
    pinching = true;
    const Vec3 world = camera->ScreenToWorldPoint(Vec3(pinch->center.x, pinch->center.y, 1));
    const Vec3 from = at->position();
    const Vec3 way = glm::normalize(world - from);
    pinchStartFov = camera->fieldOfView;
    pinchStartRot = SignedAngles(at->eulerAngles());
    pinchChangeValue = glm::distance(world, pinchStartRot);
    // The turn runs on a line from the view's yaw to the pinch point's, inside bounds written
    // about the starting yaw. Both yaws are read beside the starting one: read in 0..360, a view
    // turned left of a starting yaw of 0 began the pinch at 359 against bounds about 0 and leapt
    // to the far right bound, and a point left of a view at 0 lay at 358, the whole way round.
    pinchStartRot.y = baseY + std::remainder(pinchStartRot.y - baseY, 360.f);
    const float pointYaw = std::atan2(way.x, way.z) * 57.29578f;
    middleRot = {-std::asin(std::clamp(way.y, -1.f, 1.f)) * 57.29578f,
                 pinchStartRot.y + std::remainder(pointYaw - pinchStartRot.y, 360.f), 0};
    return;
  }
  camera->fieldOfView =
      std::clamp(camera->fieldOfView + pinch->delta * pinchSpeed * -1, fovMin, fovMax);
  const Bounds bounds = BoundsNow();
  const float t = pinchChangeValue != 0
                      ? fovMoveCo * std::abs(pinchStartFov - camera->fieldOfView) / pinchChangeValue
                      : 0;
  const Vec3 angles = LerpXY(pinchStartRot, middleRot, t, bounds.pitchMax, bounds.pitchMin,
                             bounds.yawMax, bounds.yawMin);
  at->SetLocalEulerAngles(angles);
}

void RoomCameraController::FollowPinchFinger() {
  const Touch first = Input::GetTouch(0);
  previousPos = first.IsLifted() ? Input::GetTouch(1).position : first.position;
}

void RoomCameraController::LateUpdate() {
  if (!isActive || !camera) return;
  // The frame a finger lifts still lists it, and no longer pinches.
  if (Input::touchCount() >= 2) FollowPinchFinger();
  if (Input::pinch()) {
    Pinch();
    return;
  }
  pinching = false;
  if (Input::touchCount() != 1) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    previousPos = touch.position;
  } else if (touch.phase == TouchPhase::Moved) {
    Turn(touch.position);
    previousPos = touch.position;
  }
}

Vec3 RoomCameraController::LerpXY(Vec3 target, Vec3 goal, float t, float xMax, float xMin,
                                  float yMax, float yMin) {
  float s = std::clamp(t, 0.f, 1.f);
  const float dx = goal.x - target.x;
  const float dy = goal.y - target.y;
  float x = target.x + dx * s;
  // On an axis with no way to go there is nothing to divide by: the share along the line would
  // come out infinite and turn the camera to no angle at all. The bound still holds.
  if (x > xMax) {
    x = xMax;
    if (dx != 0) s = (xMax - target.x) / dx;
  } else if (x < xMin) {
    x = xMin;
    if (dx != 0) s = (xMin - target.x) / dx;
  }
  float y = target.y + dy * s;
  if (y > yMax || y < yMin) {
    y = y > yMax ? yMax : yMin;
    if (dy != 0) x = std::clamp(target.x + dx * (y - target.y) / dy, xMin, xMax);
  }
  return {x, y, target.z};
}

}  // namespace TAVRO::RoomDate

#include "core/ui/blur/camera_blur.h"

#include <algorithm>

#include "core/behaviour/layer.h"

namespace {

struct BlurredCameras {
  std::vector<Weak<Camera>> m_ApplyCameras;
};

std::vector<Weak<Camera>>& ApplyCameras() { return Global<BlurredCameras>().m_ApplyCameras; }

/// The camera that draws just below the topmost one; depths closer than 0.01 count as equal.
Ref<Camera> SecondCameraFromTheTop() {
  std::vector<Ref<Camera>> cameras = Camera::allCameras();
  std::ranges::stable_sort(cameras, [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return static_cast<int>((a->depth - b->depth) * 100) < 0;
  });
  return cameras.size() < 2 ? nullptr : cameras[cameras.size() - 2];
}

}  // namespace

COMPONENT(CameraBlur)
COMPONENT(CameraBlurTarget)

void CameraBlur::Regist(const Ref<Camera>& target) {
  const auto isTarget = [&](const Weak<Camera>& camera) { return camera.Lock() == target; };
  if (target && std::ranges::none_of(ApplyCameras(), isTarget)) ApplyCameras().emplace_back(target);
}

void CameraBlur::Unregist(const Ref<Camera>& target) {
  // By its address: a camera destroyed with its target reads as gone already.
  std::erase_if(ApplyCameras(),
                [&](const Weak<Camera>& camera) { return camera.object() == target.get(); });
}

void CameraBlur::SwitchCameras(bool on, bool findCamera) {
  for (const Weak<Camera>& camera : ApplyCameras()) {
    if (const Ref<Camera> alive = camera.Lock()) alive->renderPostProcessing = on;
  }
  if (findCamera) SwitchSecondCamera(on);
}

void CameraBlur::SwitchSecondCamera(bool on) {
  if (const Ref<Camera> second = SecondCameraFromTheTop()) second->renderPostProcessing = on;
}

void CameraBlur::SetEnable(bool /*immidiate*/, bool findCamera) {
  if (m_isEnable) return;
  std::exchange(m_disableAnimStep, nullptr).Stop();
  SwitchCameras(true, false);
  m_animation->Play(cIN_ANIM);
  m_isEnable = true;
  m_findCamera = findCamera;
  if (findCamera) SwitchSecondCamera(true);
}

void CameraBlur::SetDisable(bool immidiate, bool findCamera) {
  if (immidiate) {
    SwitchCameras(false, m_findCamera);
  } else if (!m_disableAnimStep) {
    m_disableAnimStep = StartCoroutine(DisableAnim());
  }
  m_findCamera = findCamera;
  m_isEnable = false;
}

Step CameraBlur::DisableAnim() {
  m_animation->Play(cOUT_ANIM);
  co_await While([this] { return m_animation->IsPlaying(); });
  SwitchCameras(false, m_findCamera);
}

Ref<Camera> CameraBlurTarget::Camera() {
  if (!m_camera) m_camera = GetComponent<engine::Camera>();
  return m_camera;
}

// The dialogs are drawn sharp by a camera of their own after the blur: a blurred camera that drew
// the dialog layer too would blur the dialog with the screen.
void CameraBlurTarget::Awake() {
  const Ref<engine::Camera> camera = Camera();
  if (camera) camera->cullingMask &= ~(1 << ToInt(OrbisUtil::Layer::Modal));
  CameraBlur::Regist(camera);
}
void CameraBlurTarget::OnDestroy() { CameraBlur::Unregist(m_camera); }

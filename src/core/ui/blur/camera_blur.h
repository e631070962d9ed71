#pragma once

#include "core/animation/unscaled_animation.h"
#include "core/behaviour/singleton_base.h"
#include "engine/render/camera.h"

/// Blurs what the registered cameras draw while it is on, by letting the scene's volumes act on
/// them. Its clips "Camera_Blur_In" and "Camera_Blur_Out" fade the blur, also while game time is
/// stopped. One may be placed in a scene.
class CameraBlur : public SingletonBase<CameraBlur> {
 public:
  /// `findCamera` also blurs the camera just below the topmost one.
  void SetEnable(bool immidiate, bool findCamera);
  /// At once, or once "Camera_Blur_Out" has played.
  void SetDisable(bool immidiate, bool findCamera);
  bool IsEnable() const { return m_isEnable; }

  static void Regist(const Ref<Camera>& target);
  static void Unregist(const Ref<Camera>& target);

 private:
  static constexpr char cIN_ANIM[] = "Camera_Blur_In";
  static constexpr char cOUT_ANIM[] = "Camera_Blur_Out";

  Step DisableAnim();
  void SwitchCameras(bool on, bool findCamera);
  static void SwitchSecondCamera(bool on);

  Ref<UnscaledAnimation> m_animation;
  /// Kept after it ends, so that a second animated SetDisable starts no second fade.
  Coroutine m_disableAnimStep;
  bool m_isEnable = false;
  bool m_findCamera = false;
  FIELDS(CameraBlur, m_animation)
};

/// Puts the camera on its object under CameraBlur while it exists. The camera stops drawing the
/// Modal layer: the scene's camera for that layer draws it after the blur, so that the open dialog
/// stays sharp.
class CameraBlurTarget : public Component {
 public:
  Ref<engine::Camera> Camera();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<engine::Camera> m_camera;
};

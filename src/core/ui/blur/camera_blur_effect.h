#pragma once

#include "core/prelude.h"
#include "engine/anim/animation.h"
#include "engine/render/post_effect.h"

/// A blur of everything that its camera, and the cameras below it, have drawn. The clips
/// "Camera_Blur_In" and "Camera_Blur_Out" of its animation move `strength`; dialogs start and end
/// it (see ModalBlur).
class CameraBlurEffect : public CameraEffect {
 public:
  /// The live ones, oldest first.
  static std::vector<Ref<CameraBlurEffect>> Instances();
  /// Switches every live one on or off.
  static void SetAllEnabled(bool enabled);

  Ref<Camera> TargetCamera() const { return GetComponent<Camera>(); }
  Ref<Animation> Clips() const { return GetComponent<Animation>(); }

  void AddRenderPasses(PostChain& chain) override;

  /// 0 leaves the picture as it is.
  float strength = 1;
  int passes = 4;
  int downsample = 2;
  FIELDS(CameraBlurEffect, strength, passes, downsample)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<RenderTexture> tmpRT1;
  Ref<RenderTexture> tmpRT2;
};

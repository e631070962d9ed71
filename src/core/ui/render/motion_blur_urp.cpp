/*
 * Mixes each picture into a kept texture and copies that back; dropping the texture makes the next
 * frame a first one.
 */
#include "core/ui/render/motion_blur_urp.h"

COMPONENT(MotionBlurURP)

void MotionBlurURP::AddRenderPasses(PostChain& chain) {
  const bool isFirstFrame = !renderTexture;
  RenderTexture* accumulated = chain.Fit(renderTexture);
  // A new texture has no earlier frames to mix with, so it starts as the picture.
  if (isFirstFrame) chain.Add({.source = chain.picture(), .target = accumulated});
  const float amount = std::clamp(blurAmount * weight(), 0.0f, kMostBlur);
  chain.Add({.source = chain.picture(), .target = accumulated, .opacity = 1 - amount});
  chain.Add({.source = accumulated, .target = chain.picture()});
}

void MotionBlurURP::LateUpdate() {
  if (!IsActive() || weight() <= 0) renderTexture = nullptr;
}

void MotionBlurURP::OnDisable() {
  renderTexture = nullptr;
  VolumeComponent::OnDisable();
}

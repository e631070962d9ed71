#pragma once

#include "core/prelude.h"
#include "engine/render/post_effect.h"

/// Motion blur by accumulation: each frame is laid over the frames before it with the weight
/// 1 - `blurAmount`. Switching it off forgets them, so that it starts afresh.
class MotionBlurURP : public VolumeComponent {
 public:
  bool IsActive() const override { return blurAmount > 0; }
  void AddRenderPasses(PostChain& chain) override;

  float blurAmount = 0;
  FIELDS(MotionBlurURP, blurAmount)

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  static constexpr float kMostBlur = 0.92f;

  Ref<RenderTexture> renderTexture;
};

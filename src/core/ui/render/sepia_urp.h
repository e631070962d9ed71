#pragma once

#include "core/prelude.h"
#include "engine/render/post_effect.h"

/// A sepia tone of the whole picture while `bEnable` is set.
class SepiaURP : public VolumeComponent {
 public:
  bool IsActive() const override { return bEnable; }
  void AddRenderPasses(PostChain& chain) override;

  bool bEnable = false;
  FIELDS(SepiaURP, bEnable)

 private:
  Ref<RenderTexture> keepFrameBuffer;
};

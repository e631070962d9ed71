#pragma once

#include "core/prelude.h"
#include "engine/render/post_effect.h"

/// A Kawase blur of the whole picture, in `passes` draws at 1/`downsample` of its size. Only
/// cameras with post-processing on show it; the volume's weight fades it in.
class KawaseBlur : public VolumeComponent {
 public:
  bool IsActive() const override { return passes > 1; }
  void AddRenderPasses(PostChain& chain) override;

  /// Draws 1.5, then 1.5 and up by one, then `passes` - 0.5 pixels apart, and mixes the result
  /// into the picture by `opacity`.
  static void AddPasses(PostChain& chain, Ref<RenderTexture>& tmpRT1, Ref<RenderTexture>& tmpRT2,
                        int passes, int downsample, float opacity);

  /// 1 to 20.
  int passes = 1;
  /// 1 to 30.
  int downsample = 1;
  FIELDS(KawaseBlur, passes, downsample)

 private:
  Ref<RenderTexture> tmpRT1;
  Ref<RenderTexture> tmpRT2;
};

/*
 * Blurs by drawing back and forth between two reduced textures at growing offsets, then lays the
 * result over the picture. AddPasses keeps nothing itself: its caller owns both textures.
 */
#include "core/ui/render/kawase_blur.h"

COMPONENT(KawaseBlur)

void KawaseBlur::AddRenderPasses(PostChain& chain) {
  AddPasses(chain, tmpRT1, tmpRT2, passes, downsample, weight());
}

void KawaseBlur::AddPasses(PostChain& chain, Ref<RenderTexture>& tmpRT1, Ref<RenderTexture>& tmpRT2,
                           int passes, int downsample, float opacity) {
  constexpr int kMostPasses = 20;
  constexpr int kMostDownsample = 30;
  // Two is the least, one draw into the reduced texture and one out. Four passes draw at 1.5, 1.5,
  // 2.5 and 3.5.
  const int p = std::clamp(passes, 2, kMostPasses);
  const int scale = std::clamp(downsample, 1, kMostDownsample);
  RenderTexture* first = chain.Fit(tmpRT1, scale);
  RenderTexture* second = chain.Fit(tmpRT2, scale);
  const auto draw = [&](RenderTexture* source, RenderTexture* target, float offset, float mix) {
    chain.Add({.source = source,
               .target = target,
               .shader = PostShader::Kawase,
               .parameters = {offset, 0},
               .opacity = mix});
  };
  draw(chain.picture(), first, 1.5f, 1);
  for (int i = 1; i <= p - 2; ++i) {
    draw(first, second, static_cast<float>(i) + 0.5f, 1);
    // Swaps the local pointers only, so that first is the newest result.
    std::swap(first, second);
  }
  draw(first, chain.picture(), static_cast<float>(p) - 0.5f, opacity);
}

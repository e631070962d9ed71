/*
 * Shrinks the camera's picture into a small texture, blurs it there and publishes it in a global
 * that GrabBlurTexture reads. The weights are worked out once, in Awake, and the picture itself is
 * not written.
 */
#include "core/ui/render/blur_renderer_feature.h"

#include <cmath>

namespace {

// Held weakly, so the global does not keep the texture alive.
struct GrabbedBlur {
  Weak<RenderTexture> texture;
};

}  // namespace

COMPONENT(BlurRendererFeature)

Ref<RenderTexture> BlurRendererFeature::GrabBlurTexture() {
  return Global<GrabbedBlur>().texture.Lock();
}

BlurRendererFeature::Weights BlurRendererFeature::UpdateWeights(float blur) {
  constexpr float kSpreadScale = 0.001f;
  Weights weights{};
  float total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    // Samples stand at 1, 3, 5 and so on up to 19. With a blur of 100 the divisor is 10, so the
    // first two weights start as exp(-0.05) and exp(-0.45).
    const float distance = 2.0f * static_cast<float>(i) + 1;
    weights[i] = std::exp(-0.5f * distance * distance / (blur * blur * kSpreadScale));
    total += i == 0 ? weights[i] : 2 * weights[i];
  }
  for (float& weight : weights) weight /= total;
  return weights;
}

void BlurRendererFeature::Awake() {
  constexpr float kLeastBlur = 10, kMostBlur = 1000;
  _weights = UpdateWeights(std::clamp(_blur, kLeastBlur, kMostBlur));
}

void BlurRendererFeature::AddRenderPasses(PostChain& chain) {
  constexpr float kLeastOffset = 1, kMostOffset = 100;
  const float offset = std::clamp(_offset, kLeastOffset, kMostOffset);
  const Vec2 size = chain.picture()->size();
  RenderTexture* first = chain.Fit(blurTemp1, kDownsample);
  RenderTexture* second = chain.Fit(blurTemp2, kDownsample);
  chain.Add({.source = chain.picture(), .target = first});
  // Each round goes across into the second texture and down into the first, so the result ends in
  // blurTemp1.
  for (int round = 0; round < 2; ++round) {
    chain.Add({.source = first,
               .target = second,
               .shader = PostShader::Gaussian,
               .parameters = {offset / size.x, 0},
               .weights = _weights});
    chain.Add({.source = second,
               .target = first,
               .shader = PostShader::Gaussian,
               .parameters = {0, offset / size.y},
               .weights = _weights});
  }
  Global<GrabbedBlur>().texture = blurTemp1;
}

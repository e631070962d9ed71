#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/render/post_effect.h"

/// Keeps a blurred fifth-size copy of its camera's picture for screens that show a frosted
/// background: GrabBlurTexture. The blur is a separable Gaussian of ten weights. The engine's
/// effects run once the camera has drawn: it has no point between opaque and transparent objects.
class BlurRendererFeature : public CameraEffect {
 public:
  using Weights = std::array<float, 10>;

  /// Empty until a camera with the feature has drawn.
  static Ref<RenderTexture> GrabBlurTexture();
  /// Normalised so that the centre counts once and the others twice.
  static Weights UpdateWeights(float blur);

  void AddRenderPasses(PostChain& chain) override;

  /// Between samples, in pixels of the full-size picture: 1 to 100.
  float _offset = 1;
  /// The spread: 10 to 1000. It is read when the feature wakes.
  float _blur = 100;
  FIELDS(BlurRendererFeature, _offset, _blur)

 protected:
  void Awake() override;

 private:
  static constexpr int kDownsample = 5;

  Weights _weights{};
  Ref<RenderTexture> blurTemp1;
  Ref<RenderTexture> blurTemp2;
};

#include "ui_common/modal/ui_effect_captured_image.h"

#include "engine/render/bitmap_filters.h"
#include "engine/render/renderer.h"

namespace TAVRO::Modal {
namespace {

/// Box filters of the same radius in a row; three come close to a Gaussian.
constexpr int kBlurPasses = 3;

}  // namespace

COMPONENT(UIEffectCapturedImage)

void UIEffectCapturedImage::Capture() {
  ReleaseCaptureTex();
  StartCoroutine(CaptureAtEndOfFrame(++captures));
}

Step UIEffectCapturedImage::CaptureAtEndOfFrame(int number) {
  co_await EndOfFrame();
  // A later capture in the same frame takes the picture instead.
  if (number != captures) co_return;
  Bitmap picture = Downsample(Renderer::Capture(), reductionFactor);
  BoxBlur(picture, blurRadius, kBlurPasses);
  texture = New<Texture>(std::move(picture));
  didCapture();
}

void UIEffectCapturedImage::ReleaseCaptureTex() {
  if (texture) Destroy(texture.get());
  texture = nullptr;
}

}  // namespace TAVRO::Modal

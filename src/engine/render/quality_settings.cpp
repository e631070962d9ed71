#include "engine/render/quality_settings.h"

#include <algorithm>

#include "engine/base/global.h"

namespace engine {
namespace {

constexpr float kLeastRenderScale = 0.1f;
constexpr float kMostRenderScale = 2;
/// By level; a map's texels are filled again in each frame that draws shadows.
constexpr std::array<int, QualitySettings::kLevels> kShadowResolutions = {512,  512,  1024,
                                                                          1024, 2048, 2048};

struct Quality {
  int level = QualitySettings::kLevels - 1;
  float renderScale = 1;
};

}  // namespace

int QualitySettings::GetQualityLevel() { return Global<Quality>().level; }

void QualitySettings::SetQualityLevel(int level) {
  Global<Quality>().level = std::clamp(level, 0, kLevels - 1);
}

int QualitySettings::shadowResolution() {
  return kShadowResolutions[static_cast<size_t>(GetQualityLevel())];
}

float QualitySettings::renderScale() { return Global<Quality>().renderScale; }

void QualitySettings::SetRenderScale(float scale) {
  // NaN would pass a clamp unchanged.
  Global<Quality>().renderScale =
      scale >= kLeastRenderScale ? std::min(scale, kMostRenderScale) : kLeastRenderScale;
}

}  // namespace engine

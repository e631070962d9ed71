#include "core/ui/blur/camera_blur_effect.h"

#include "core/ui/render/kawase_blur.h"

namespace {

struct LiveBlurEffects {
  std::vector<Weak<CameraBlurEffect>> effects;
};

}  // namespace

COMPONENT(CameraBlurEffect)

std::vector<Ref<CameraBlurEffect>> CameraBlurEffect::Instances() {
  std::vector<Ref<CameraBlurEffect>> live;
  for (const Weak<CameraBlurEffect>& effect : Global<LiveBlurEffects>().effects) {
    if (effect) live.push_back(effect);
  }
  return live;
}

void CameraBlurEffect::SetAllEnabled(bool enabled) {
  for (const Ref<CameraBlurEffect>& effect : Instances()) effect->SetEnabled(enabled);
}

void CameraBlurEffect::Awake() { Global<LiveBlurEffects>().effects.emplace_back(this); }

void CameraBlurEffect::OnDestroy() {
  std::erase_if(Global<LiveBlurEffects>().effects, [this](const Weak<CameraBlurEffect>& effect) {
    return !effect || effect.object() == this;
  });
}

void CameraBlurEffect::AddRenderPasses(PostChain& chain) {
  if (strength <= 0) return;
  KawaseBlur::AddPasses(chain, tmpRT1, tmpRT2, passes, downsample, Clamp01(strength));
}

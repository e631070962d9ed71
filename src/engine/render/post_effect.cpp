#include "engine/render/post_effect.h"

#include "engine/base/global.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct EnabledPostEffects {
  std::vector<PostEffect*> effects;
};

}  // namespace

COMPONENT(Volume)

const std::vector<PostEffect*>& PostEffect::Enabled() {
  return Global<EnabledPostEffects>().effects;
}

void PostEffect::OnEnable() { Global<EnabledPostEffects>().effects.push_back(this); }
void PostEffect::OnDisable() { std::erase(Global<EnabledPostEffects>().effects, this); }

bool VolumeComponent::AppliesTo(const Camera& camera) const {
  return camera.renderPostProcessing && IsActive() && weight() > 0 &&
         (GetComponent<Volume>()->sparedLayers.value & camera.cullingMask) == 0;
}

float VolumeComponent::weight() const {
  const Ref<Volume> volume = GetComponent<Volume>();
  return volume && volume->enabled() ? Clamp01(volume->weight) : 0;
}

}  // namespace engine

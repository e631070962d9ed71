/*
 * Keeps enabled effects in one list and decides, from the Volume beside it, whether a volume's
 * effect applies to a camera.
 */
#include "engine/render/post_effect.h"

#include "engine/base/enabled_list.h"
#include "engine/scene/game_object.h"

namespace engine {

COMPONENT(Volume)

const std::vector<PostEffect*>& PostEffect::Enabled() { return EnabledList<PostEffect>::All(); }

void PostEffect::OnEnable() { EnabledList<PostEffect>::Join(this); }
void PostEffect::OnDisable() { EnabledList<PostEffect>::Leave(this); }

bool VolumeComponent::AppliesTo(const Camera& camera) const {
  // The weight test must come first: above 0 it proves that a Volume exists for the dereference
  // below.
  return camera.renderPostProcessing && IsActive() && weight() > 0 &&
         (GetComponent<Volume>()->sparedLayers.value & camera.cullingMask) == 0;
}

float VolumeComponent::weight() const {
  const Ref<Volume> volume = GetComponent<Volume>();
  return volume && volume->enabled() ? Clamp01(volume->weight) : 0;
}

}  // namespace engine

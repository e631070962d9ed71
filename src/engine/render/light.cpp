/*
 * Keeps the list of enabled lights current: a light joins when enabled and leaves when disabled.
 */
#include "engine/render/light.h"

#include "engine/base/enabled_list.h"

namespace engine {

COMPONENT(Light)
COMPONENT(LightProbeGroup)

const std::vector<Light*>& Light::Enabled() { return EnabledList<Light>::All(); }

void Light::OnEnable() { EnabledList<Light>::Join(this); }
void Light::OnDisable() { EnabledList<Light>::Leave(this); }

}  // namespace engine

#include "engine/render/light.h"

#include "engine/base/global.h"

namespace engine {
namespace {

struct EnabledLights {
  std::vector<Light*> lights;
};

}  // namespace

COMPONENT(Light)
COMPONENT(LightProbeGroup)

const std::vector<Light*>& Light::Enabled() { return Global<EnabledLights>().lights; }

void Light::OnEnable() { Global<EnabledLights>().lights.push_back(this); }
void Light::OnDisable() { std::erase(Global<EnabledLights>().lights, this); }

}  // namespace engine

/*
 * Applies a layer, or the player's effects setting, to an object and everything below it.
 */
#include "core/behaviour/game_object_extension.h"

#include "engine/anim/particle_system.h"

namespace OrbisUtil {
namespace {

struct EffectSetting {
  bool (*isOn)() = [] { return true; };
};

}  // namespace

void GameObjectExtension::SetLayer(const Ref<GameObject>& object, int layer) {
  if (!object) return;
  for (const Ref<GameObject>& each : object->SelfAndDescendants()) each->layer = layer;
}

void GameObjectExtension::RemoveParticlesInChilren(const Ref<GameObject>& object) {
  // The setting is asked at each call, so turning effects back on later does not bring back
  // particle objects already destroyed.
  if (!object || Global<EffectSetting>().isOn()) return;
  for (const Ref<ParticleSystem>& particles : object->GetComponentsInChildren<ParticleSystem>(true))
    Destroy(particles->gameObject());
}

void GameObjectExtension::SetEffectSetting(bool (*isOn)()) { Global<EffectSetting>().isOn = isOn; }

}  // namespace OrbisUtil

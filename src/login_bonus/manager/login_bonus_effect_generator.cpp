/*
 * Adds a bonus's background effect and strips particles from other objects, both depending on the
 * player's effect setting. Generate copies a template from the singleton and then loads the
 * texture into the copy.
 */
#include "login_bonus/manager/login_bonus_effect_generator.h"

#include "data/save/save_data.h"
#include "engine/anim/particle_system.h"
#include "ui_common/items/effect_loader.h"

namespace TAVRO::LoginBonus {

COMPONENT(LoginBonusEffectGenerator)

bool LoginBonusEffectGenerator::IsEffectOn() {
  return Data::SaveData::Instance().userData.IsEffect();
}

void LoginBonusEffectGenerator::RemoveParticlesWhenOff(const Ref<GameObject>& object) {
  if (!object || IsEffectOn()) return;
  // Just the particle components go; the objects that carry them stay.
  for (const Ref<ParticleSystem>& particles : object->GetComponentsInChildren<ParticleSystem>())
    Destroy(particles);
}

void LoginBonusEffectGenerator::Generate(int type, const std::string& texture,
                                         const Ref<Transform>& parent) {
  if (!IsEffectOn() || !parent) return;
  const auto& templates = Instance()->effectPrefabs;
  // Types count from 1: type 1 is templates[0], and 0 or a type past the end shows nothing.
  if (type < 1 || type > std::ssize(templates)) return;
  const Ref<GameObject> effectTemplate = templates[type - 1];
  if (!effectTemplate) return;
  const Ref<GameObject> effect = Instantiate(effectTemplate, parent);
  effect->SetActive(true);
  Common::Effect::EffectLoader::LoadTexture(effect, texture);
}

}  // namespace TAVRO::LoginBonus

/*
 * Loads an effect picture and spreads it over a particle object and its children. LoadTexture
 * checks the object first, requests the picture, and hands it to PutOnParticles when it arrives,
 * before the caller's callback runs.
 */
#include "ui_common/items/effect_loader.h"

#include "content/images/general_image_manager.h"
#include "engine/anim/particle_system.h"
#include "ui_common/loading/load_tag_generator.h"

namespace TAVRO::Common::Effect {
namespace {

constexpr std::string_view kEffectDirectory = "Effect/";

void PutOnParticles(const Ref<GameObject>& particle, const Ref<ParticleSystem>& own,
                    const Ref<Texture>& texture) {
  // On the copy's own materials: other copies of the effect's template keep their textures.
  UIBase::SetTexture(own->OwnMaterial(), texture);
  // The search returns the object's own system too, which already has the texture and is passed
  // over.
  for (const Ref<ParticleSystem>& system : particle->GetComponentsInChildren<ParticleSystem>(false))
    if (system != own && system->material) UIBase::SetTexture(system->OwnMaterial(), texture);
}

}  // namespace

COMPONENT(EffectLoader)

void EffectLoader::LoadTexture(Ref<GameObject> particle, std::string textureName,
                               Action<> callback) {
  if (!particle || textureName.empty()) return;
  // Checked before the request, so no picture is fetched for an object that could not show it.
  const Ref<ParticleSystem> own = particle->GetComponent<ParticleSystem>();
  if (!own || !own->material) return;
  OrbisUtil::GeneralImageManager::Load(
      std::string(kEffectDirectory) + textureName,
      {kNoOwner,
       [particle, own, callback = std::move(callback)](Ref<Texture> texture) {
         if (!texture) return;
         // The object may be destroyed while the picture loads, so both references are tested
         // again; the callback runs even then.
         if (particle && own) PutOnParticles(particle, own, texture);
         callback();
       }},
      OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload, LoadTagGenerator::TagNameHome,
      true);
}

}  // namespace TAVRO::Common::Effect

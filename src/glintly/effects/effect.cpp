#include "glintly/effects/effect.h"

#include "engine/render/material.h"
#include "glintly/effects/effect_textures.h"

namespace TAVRO::Glintly {

COMPONENT(::TAVRO::Glintly::Effect)

void Effect::Init(int kind) {
  m_material = m_particle->OwnMaterial();
  const auto code = EffectCode(kind);
  if (code) m_material->mainTexture = EffectTexture(m_textures, *code);
  // Started here, not only on activation: after a loop of the video the pool hands out effects
  // that are still running, and those would not burst again.
  m_particle->Clear();
  m_particle->Play();
}

void Effect::Update() {
  if (!m_particle->IsAlive()) gameObject()->SetActive(false);
}

}  // namespace TAVRO::Glintly

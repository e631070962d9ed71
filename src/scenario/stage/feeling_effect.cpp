/*
 * Switches on the variant whose index equals the feeling's value and keeps hold of its animation
 * and particles, then watches both each frame and destroys the whole object once neither is still
 * running.
 */
#include "scenario/stage/feeling_effect.h"

#include <algorithm>

namespace TAVRO::Adv {

COMPONENT(Adv::FeelingEffect)

void FeelingEffect::Set(FeelingType type) {
  const auto shown = static_cast<size_t>(type);
  for (size_t index = 0; index < goFeelings.size(); ++index) {
    if (goFeelings[index]) goFeelings[index]->SetActive(index == shown);
  }
  // Cleared before the early return, so a feeling without a variant leaves nothing playing and the
  // next Update removes the mark.
  anm = nullptr;
  particles.clear();
  if (shown >= goFeelings.size() || !goFeelings[shown]) return;
  const Ref<GameObject> variant = goFeelings[shown];
  anm = variant->GetComponent<Animation>();
  particles = variant->GetComponentsInChildren<ParticleSystem>(true);
}

void FeelingEffect::Update() {
  if (anm && anm->isPlaying()) return;
  const bool alive = std::ranges::any_of(particles, [](const Ref<ParticleSystem>& system) {
    return system && system->IsAlive(false);
  });
  if (!alive) Destroy(gameObject());
}

}  // namespace TAVRO::Adv

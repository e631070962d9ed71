/*
 * Hides particle objects and later shows again just those it hid, through a list both methods
 * share.
 */
#include "scenario/play_setting.h"

#include "engine/anim/particle_system.h"
#include "scenario/menu/menu_manager.h"

namespace TAVRO::Adv {

void PlaySetting::DisableParticles() {
  disabledObjects.clear();
  if (!menuManager) return;
  // Searching from the menu's topmost ancestor also reaches particles outside the menu.
  const Ref<Transform> root = menuManager->transform()->root();
  for (const Ref<ParticleSystem>& particles : root->GetComponentsInChildren<ParticleSystem>()) {
    particles->gameObject()->SetActive(false);
    disabledObjects.push_back(particles->gameObject());
  }
}

void PlaySetting::RevertParticles() {
  for (const Ref<GameObject>& object : disabledObjects) {
    // An object may have been destroyed while it was hidden.
    if (object) object->SetActive(true);
  }
  disabledObjects.clear();
}

}  // namespace TAVRO::Adv

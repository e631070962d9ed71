/*
 * Ties the back key to a dialog's showing and hiding, and plays clips with input off.
 */
#include "jobs/modal/jobs_dialog.h"

#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"

namespace TAVRO::SceneJOBS::UI::Modal {

void JobsDialog::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::BackStop(true);
}

void JobsDialog::OnDisable() {
  if (BackButtonManager::IsExistInstance()) BackButtonManager::DelBackAction(BackKeyAction());
  UIBase::OnDisable();
}

Step JobsDialog::PlayWithTapsHeld(Ref<Animation> anim, std::string clip) {
  if (!anim) co_return;
  EventSystemInstance::SetEnabled(false);
  anim->Play(clip);
  // A destroyed animation also ends the wait, so taps are switched on again either way.
  co_await While([anim, clip] { return anim && anim->IsPlaying(clip); });
  EventSystemInstance::SetEnabled(true);
}

}  // namespace TAVRO::SceneJOBS::UI::Modal

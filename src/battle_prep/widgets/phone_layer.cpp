/*
 * Reads and moves the phone frame's layer, asking for the frame's instance on each call, so
 * callers keep no reference to a frame that may go.
 */
#include "battle_prep/widgets/phone_layer.h"

namespace TAVRO::SceneQuest::UI {

using SceneHome::UI::PhoneUIManager;

PhoneRenderType CurrentPhoneRenderType() {
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  return phone ? phone->CurrentRenderType() : PhoneRenderType::Invalid;
}

void SetPhoneRenderType(PhoneRenderType type) {
  const Ref<PhoneUIManager> phone = PhoneUIManager::Instance();
  if (phone && type != PhoneRenderType::Invalid) phone->SetCurrentRenderType(type);
}

}  // namespace TAVRO::SceneQuest::UI

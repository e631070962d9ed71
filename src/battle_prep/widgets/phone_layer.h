#pragma once

#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::SceneQuest::UI {

using PhoneRenderType = SceneHome::UI::PhoneUIManager::RenderType;

/// The phone frame's layer, Invalid while no frame lives.
PhoneRenderType CurrentPhoneRenderType();
/// Moves the frame to that layer; nothing without a frame, or for Invalid, which stands for a
/// layer never remembered.
void SetPhoneRenderType(PhoneRenderType type);

}  // namespace TAVRO::SceneQuest::UI

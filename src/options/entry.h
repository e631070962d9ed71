#pragma once

#include "engine/step/step.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TAVRO::Option {

/// The sound settings as a dialog over the current screen, below `parent` when one is given;
/// ends once it is closed.
engine::Step OpenSoundModal(engine::Ref<engine::Transform> parent = nullptr);
/// Runs a sound settings dialog that the caller made from the dialog's template
/// ("Option/SoundModal"); ends once it is closed.
engine::Step RunSoundModal(engine::Ref<engine::GameObject> dialog);

/// Opens the settings on the change of the player's icon, or of the frame, on its own tab.
void OpenIconChange();
void OpenFrameChange();
/// Tells the settings that an icon became the player's while they were elsewhere.
void MarkIconReleased();

}  // namespace TAVRO::Option

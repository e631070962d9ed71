#pragma once

#include "core/prelude.h"

namespace TAVRO::SceneUmbracast {

/// Says that the movie is no longer showing; `onClose` runs when the player has read it.
void OpenPublicLimitModal(Action<> onClose);

}  // namespace TAVRO::SceneUmbracast

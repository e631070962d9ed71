#pragma once

#include "engine/step/step.h"

namespace TAVRO::Option {

/// The sound settings as a dialog over the current screen; ends once it is closed.
engine::Step OpenSoundModal();

}  // namespace TAVRO::Option

#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Adv {

// How a line is delivered, which decides the look of its message box.
ENUM(FrameType, Normal = 0, Psychological = 1, Shout = 2, StageDirection = 3)

}  // namespace TAVRO::Adv

#pragma once

#include "engine/reflect/enum.h"

namespace engine {

ENUM(EaseType, linear, step, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
     easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInSine, easeOutSine,
     easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInBack, easeOutBack, easeInOutBack)

/// Maps progress 0..1 to a blend factor that begins at 0 and ends at 1.
float Ease(EaseType type, float progress);

}  // namespace engine

#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::RhythmGame {

/// A runner slot: none, the three characters, or all of them (the vehicle).
ENUM(RunningCharacterType, None = 0, Left, Center, Right, All)

}  // namespace TAVRO::RhythmGame

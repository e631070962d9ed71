// How a picture window of a story is shown: its size, whether it stands in front of the
// characters or behind them, and where.
#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Adv {

ENUM(WindowStillSize, Small = 0, Big = 1)
ENUM(WindowStillDepth, Front = 0, Back = 1)
ENUM(WindowStillPos, Center = 0, Left = 1, Right = 2, Invalid = 3)

}  // namespace TAVRO::Adv

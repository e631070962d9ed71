// How the rest of the game opens the gacha app and reads what it is doing.
#pragma once

#include "gacha/scene/scene_gacha.h"

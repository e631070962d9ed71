// The engine's vocabulary, which all game code speaks unqualified.
#pragma once

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/base/array.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/math.h"
#include "engine/base/shared.h"
#include "engine/base/strings.h"
#include "engine/object/event.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/step/time.h"
#include "engine/step/waits.h"

using namespace engine;

// The attributes of a layout element that describe its object rather than its component.
#pragma once

#include <string_view>

#include "engine/layout/markup.h"
#include "engine/scene/game_object.h"

namespace engine {

bool IsPlacementAttribute(std::string_view name);

/// Takes those attributes from the element and applies them; `clips` is left for the caller.
void ApplyPlacement(Markup& element, GameObject& object);

}  // namespace engine

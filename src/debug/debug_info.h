#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneRoot {

/// An empty interface part of the root scene: it holds nothing and does nothing.
class DebugInfo : public UIBase {};

}  // namespace TAVRO::SceneRoot

#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::SceneRoot {

/// Marks the root scene's place for developers' notes; it does nothing by itself.
class DebugInfo : public UIBase {};

}  // namespace TAVRO::SceneRoot

#pragma once

#include <string>

#include "engine/anim/animation.h"

namespace TAVRO::SceneQuest::UI {

/// Plays a clip to its end on an animation that is enabled for it alone; ends at once without
/// the animation.
Step PlayClipToEnd(Ref<Animation> anim, std::string animName);

}  // namespace TAVRO::SceneQuest::UI

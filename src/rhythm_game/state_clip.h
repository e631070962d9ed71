// Which clip an animator state plays.
#pragma once

#include <string_view>

#include "core/prelude.h"

namespace engine {
class Animator;
struct AnimationClip;
}  // namespace engine

namespace TAVRO::RhythmGame {

/// The clip the animator's controller plays in the state `state`, on the first layer that has
/// it; none without a controller or such a state. A clip's name is only its feature's own, and
/// another feature may use it too, so a state, not a clip's name, says which clip a figure's
/// motion is. The controller answers before the animator has run.
Shared<const AnimationClip> StateClip(Animator& animator, std::string_view state);

}  // namespace TAVRO::RhythmGame

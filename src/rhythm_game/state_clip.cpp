/*
 * Searches the controller's layers in order for a state; the first layer that has it decides, even
 * if its clip is null.
 */
#include "rhythm_game/state_clip.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"

namespace TAVRO::RhythmGame {

Shared<const AnimationClip> StateClip(Animator& animator, std::string_view state) {
  const Shared<const AnimatorController> controller = animator.runtimeController();
  if (!controller) return nullptr;
  for (const AnimatorController::Layer& layer : controller->layers) {
    if (const AnimatorController::State* found = layer.Find(state)) return found->clip;
  }
  return nullptr;
}

}  // namespace TAVRO::RhythmGame

/*
 * Starts a clip and polls it each frame; a stopped clip or vanished animation also ends the wait,
 * and `onEnd` still runs.
 */
#include "rhythm_game/ui/cut_in/cut_in_clip.h"

#include "engine/anim/animation.h"

namespace TAVRO::RhythmGame::UI {

Step PlayClipAndWait(Ref<Animation> animation, std::string clip, Action<> onEnd,
                     bool fromFrameEnd) {
  animation->Play(clip);
  if (fromFrameEnd) co_await EndOfFrame();
  while (animation && animation->IsPlaying(clip)) co_await NextFrame();
  if (onEnd) onEnd();
}

}  // namespace TAVRO::RhythmGame::UI

/*
 * Runs the banner's default clip from a coroutine and lets an event in that clip call back into
 * the game through `setAnimationEvent`.
 */
#include "rhythm_game/ui/dir_text_ui.h"

#include "engine/anim/animation.h"
#include "engine/anim/clip_event_call.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(DirTextUI)
CLIP_EVENT(DirTextUI, AnimationEvent)

namespace {

constexpr float kFramesPerSecond = 60;

}  // namespace

void DirTextUI::Awake() {
  // The clip has to wait for `PlayAnimation`, so autoplay is turned off and anything already begun
  // is stopped.
  animationMain->playAutomatically = false;
  animationMain->Stop();
}

void DirTextUI::PlayAnimation(Action<> onEnd) { StartCoroutine(Playing(std::move(onEnd))); }

Step DirTextUI::Playing(Action<> onEnd) {
  animationMain->Play();
  while (animationMain->isPlaying()) co_await NextFrame();
  if (onEnd) onEnd();
}

void DirTextUI::SetAnimationEvent(int targetFrame, Action<> onEvent) {
  const Ref<AnimationState> state = animationMain->DefaultState();
  if (!state || !state->clip) return;
  ClipEvent event;
  // Frame 90 becomes 90 / 60 = 1.5 seconds.
  event.time = static_cast<float>(targetFrame) / kFramesPerSecond;
  // The name has to match the method registered with `CLIP_EVENT`.
  event.call = "AnimationEvent";
  animationMain->AddEvent(state->clip, event);
  setAnimationEvent = std::move(onEvent);
}

void DirTextUI::AnimationEvent() {
  if (setAnimationEvent) setAnimationEvent();
}

}  // namespace TAVRO::RhythmGame::UI

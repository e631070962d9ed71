/*
 * Freezes and resumes a backdrop's animations and particles, and runs the fever backdrop's fades.
 * FadeOut only starts its clip; Update watches for the end and then switches the object off.
 */
#include "rhythm_game/stage/stage_back_ground.h"

#include "engine/anim/animation.h"
#include "engine/anim/particle_system.h"

namespace TAVRO::RhythmGame::Stage {

COMPONENT(StageBackGround)
COMPONENT(FeverStage)

void StageBackGround::SetEnableAnimations(bool enable) {
  for (const OptionalRef<Animation>& animation : animationBgList) {
    if (!animation) continue;
    // Speed 0 holds the pose without stopping the clip, so it goes on from there.
    for (const Ref<AnimationState>& state : animation->states()) state->speed = enable ? 1 : 0;
  }
}

void StageBackGround::SetEnableParticles(bool enable) {
  for (const OptionalRef<ParticleSystem>& particles : particleList) {
    if (!particles) continue;
    if (enable) {
      particles->Play();
    } else {
      particles->Pause();
    }
  }
}

void FeverStage::FadeIn() {
  gameObject()->SetActive(true);
  animationMain->Play(FadeInAnimation);
  playingAnimationName = FadeInAnimation;
}

void FeverStage::FadeOut() {
  animationMain->Play(FadeOutAnimation);
  playingAnimationName = FadeOutAnimation;
}

void FeverStage::Update() {
  // A FadeIn during the fade-out changes the name, so the object is not hidden.
  if (playingAnimationName == FadeOutAnimation && !animationMain->isPlaying()) {
    playingAnimationName.clear();
    gameObject()->SetActive(false);
  }
}

}  // namespace TAVRO::RhythmGame::Stage

/*
 * Drives the gauge's slider and a short chain of text clips: `Update` polls the clip named in
 * `playingAnimationName` and, once it is over, follows the fade-in with the loop and clears the
 * name after any other.
 */
#include "rhythm_game/ui/fever_gauge_ui.h"

#include "engine/anim/animation.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(FeverGaugeUI)

void FeverGaugeUI::Awake() {
  animationMain->Stop();
  SetValue(0);
}

void FeverGaugeUI::SetValue(float value) { sliderGauge->SetValueWithoutNotify(value); }

void FeverGaugeUI::Play(const std::string& name) {
  animationMain->Stop();
  animationMain->Play(name);
  playingAnimationName = name;
}

void FeverGaugeUI::Update() {
  if (playingAnimationName.empty() || animationMain->IsPlaying(playingAnimationName)) return;
  if (playingAnimationName == FadeInAnimationName) {
    Play(LoopAnimationName);
  } else {
    playingAnimationName.clear();
  }
}

}  // namespace TAVRO::RhythmGame::UI

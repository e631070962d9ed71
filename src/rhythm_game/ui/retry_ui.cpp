/*
 * Drives three separately animated parts, the fade, the modal and the game over banner, and
 * reports a yes or no through the callback. Initialize hides all three, each play method shows its
 * own part again, and the IsPlaying methods let a caller poll for the end of a clip.
 */
#include "rhythm_game/ui/retry_ui.h"

#include "core/ui/button_extention.h"
#include "engine/anim/animation.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(RetryUI)

void RetryUI::Initialize(Action<bool> onSelectedRetry) {
  for (const Ref<Animation>& part : {animationFade, animationModal, animationGameOver})
    part->gameObject()->SetActive(false);
  // Without an answer to hear, the buttons keep the answers they were given before.
  if (!onSelectedRetry) return;
  // Cleared first, so that initializing again replaces the earlier answer and one press does not
  // report twice.
  buttonYes->onClick.RemoveAllListeners();
  buttonNo->onClick.RemoveAllListeners();
  buttonYes->onClick.AddListener({this, [onSelectedRetry] { onSelectedRetry(true); }});
  buttonNo->onClick.AddListener({this, [onSelectedRetry] { onSelectedRetry(false); }});
}

void RetryUI::PlayFadeBackGround(bool isFadeIn) {
  // Activated before playing, as Initialize left it hidden. It stays active after a fade out as
  // well.
  animationFade->gameObject()->SetActive(true);
  animationFade->Play(isFadeIn ? "Fade_In" : "Fade_Out");
}

void RetryUI::PlayFadeModal(bool isFadeIn) {
  animationModal->gameObject()->SetActive(true);
  animationModal->Play(isFadeIn ? "Wid_In" : "Wid_Out");
}

void RetryUI::PlayFadeInGameOver() {
  animationGameOver->gameObject()->SetActive(true);
  animationGameOver->Play();
}

bool RetryUI::IsPlayingFadeAnimation() { return animationFade->isPlaying(); }
bool RetryUI::IsPlayingModalAnimation() { return animationModal->isPlaying(); }
bool RetryUI::IsPlayingGameOverAnimation() { return animationGameOver->isPlaying(); }

}  // namespace TAVRO::RhythmGame::UI

#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine
class ButtonExtention;

namespace TAVRO::RhythmGame::UI {

/// The game over: a darkening of the screen and its banner, and a retry question that no flow
/// asks yet.
class RetryUI : public Component {
 public:
  /// `onSelectedRetry` hears the answer to the retry question; every part starts hidden.
  void Initialize(Action<bool> onSelectedRetry);
  void PlayFadeBackGround(bool isFadeIn);
  void PlayFadeModal(bool isFadeIn);
  void PlayFadeInGameOver();
  bool IsPlayingFadeAnimation();
  bool IsPlayingModalAnimation();
  bool IsPlayingGameOverAnimation();

 private:
  Ref<Animation> animationFade;
  Ref<Animation> animationModal;
  Ref<Animation> animationGameOver;
  OptionalRef<Text> textModalTitle;
  OptionalRef<Text> textModalSentence;
  Ref<ButtonExtention> buttonYes;
  Ref<ButtonExtention> buttonNo;
  FIELDS(RetryUI, animationFade, animationModal, animationGameOver, textModalTitle,
         textModalSentence, buttonYes, buttonNo)
};

}  // namespace TAVRO::RhythmGame::UI

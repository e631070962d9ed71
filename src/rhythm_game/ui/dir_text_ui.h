#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
}  // namespace engine

namespace TAVRO::RhythmGame::UI {

/// A banner across the play: the start, and the finish of a play in its three kinds.
class DirTextUI : public Component {
 public:
  /// Plays the banner and calls `onEnd` once it has stopped.
  void PlayAnimation(Action<> onEnd);
  /// An event `targetFrame` sixtieths of a second into the banner's clip calls `onEvent`.
  void SetAnimationEvent(int targetFrame, Action<> onEvent);
  /// Called by the banner's clip.
  void AnimationEvent();
  bool IsPlaying() const { return false; }

 protected:
  void Awake() override;

 private:
  Step Playing(Action<> onEnd);

  Ref<Animation> animationMain;
  FIELDS(DirTextUI, animationMain)

  Action<> setAnimationEvent;
};

}  // namespace TAVRO::RhythmGame::UI

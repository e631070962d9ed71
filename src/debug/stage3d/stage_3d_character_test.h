#pragma once

#include <memory>
#include <optional>

#include "core/prelude.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/vowel_analyser.h"

namespace engine {
class Animator;
class LookAtHead;
}  // namespace engine
class ButtonExtention;

/// A developer scene of the test character on the first battle stage, behind dancers drawn on
/// the canvas. Buttons play the next body motion with a half-second cross-fade, switch the
/// stage's fever lights, turn the head toward a point on the left, and sing the next vowel on a
/// voice channel, which the mouth follows.
class Stage3DCharacterTest : public Component {
 public:
  /// The voice channel the character sings on.
  static constexpr int kVoiceChannel = 1;
  static constexpr float kMotionFade = 0.5f;

  void PlayNextMotion();
  void SwitchFever();
  void SwitchLook();
  void SingNextVowel();
  bool isFever() const { return fever_; }

  Ref<GameObject> character;
  Ref<GameObject> stage;
  Ref<Transform> lookTarget;
  Ref<ButtonExtention> motionButton;
  Ref<ButtonExtention> feverButton;
  Ref<ButtonExtention> lookButton;
  Ref<ButtonExtention> voiceButton;
  FIELDS(Stage3DCharacterTest, character, stage, lookTarget, motionButton, feverButton, lookButton,
         voiceButton)

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetStageObject(std::string_view path, bool active);
  /// Poses each vowel's state at the amount heard, while the voice sings.
  void FollowVoice();

  Ref<Animator> body_;
  Ref<Animator> mouth_;
  Ref<LookAtHead> look_;
  std::optional<AnimatorOverrideController> motions_;
  std::unique_ptr<VowelAnalyser> lips_;
  int nextState_ = 0;
  int nextMotion_ = 0;
  int nextVowel_ = 0;
  bool fever_ = false;
};

#pragma once

#include "core/prelude.h"
#include "engine/anim/animator.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

namespace TAVRO::RhythmGame::Character {

/// The figure of the boss and of a barrage's enemy: an animated character with a message
/// balloon, a barrage mark and a bad mark.
class EnemyCharacter : public Component {
 public:
  NESTED_ENUM(State, Wait = 0, WaitIn, Entry, AttackTopLane, AttackBottomLane, AttackRush, Damage,
              DamageFinish, DamageFinishReturn, Lose)

  /// Several listeners may hear the end of each animation.
  Event<State> OnEndedAnimation;
  Event<> OnCalledRushAttackAnimationEvent;

  void Initialize(bool bigBoss);
  void ChangeState(State state);
  State currentState() const { return currentState_; }
  void SetEnableBarrageMark(bool enable);
  void SetEnableBadMark(bool enable);
  void PlayMessageAnimation(const std::string& message);
  /// Called by the rush clip's event.
  void CallRushAttackAnimationEvent();
  void OnChangedPauseGame(bool isPaused);
  /// The animator's current state on the first layer; an ended one of no length without an
  /// animator.
  Animator::StateInfo CurrentAnimationStateInfo();
  int GetCurrentAnimationKeyFrame();
  bool IsEndedAnimation();

 protected:
  void Update() override;

 private:
  Ref<Animator> animatorMain;
  Ref<Animation> animationBarrageMark;
  Ref<Animation> animationMessage;
  Ref<Animation> animationBadMark;
  Ref<GameObject> rootMessage;
  Ref<Text> textMessage;
  Ref<GameObject> rootBadMark;
  State currentState_ = State::Wait;
  bool checkedEndAnimation = true;
  std::string currentAnimationName;
  bool isBigBoss = false;
  FIELDS(EnemyCharacter, animatorMain, animationBarrageMark, animationMessage, animationBadMark,
         rootMessage, textMessage, rootBadMark)
};

}  // namespace TAVRO::RhythmGame::Character

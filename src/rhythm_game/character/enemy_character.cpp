/*
 * Drives an animated figure through its states. ChangeState looks up the animator state and
 * balloon line of a state, plays them and arms the end check; Update then waits for that animation
 * to finish, tells the listeners once and moves on by itself from the entry and return states. The
 * rush clip's event reaches its own listeners through CallRushAttackAnimationEvent. Initialize
 * belongs before the first ChangeState, since it settles whether the big boss's lines are spoken.
 */
#include "rhythm_game/character/enemy_character.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_event_call.h"
#include "engine/ui/text/text.h"
#include "rhythm_game/state_clip.h"

namespace TAVRO::RhythmGame::Character {

COMPONENT(EnemyCharacter)
CLIP_EVENT(EnemyCharacter, CallRushAttackAnimationEvent)

namespace {

/// The animator state of the rush, whose clip calls the rush attack.
constexpr const char* kRushState = "attack_c";
constexpr float kFramesPerSecond = 60;

struct StateLook {
  const char* animatorState;
  /// The balloon's line, and whether only the big boss says it.
  const char* message;
  bool bigBossOnly;
};

// A value outside the enum gets an empty name and no line, and IsEndedAnimation counts an empty
// name as ended.
StateLook LookOf(EnemyCharacter::State state) {
  using State = EnemyCharacter::State;
  switch (state) {
    case State::Wait:
      return {"wait", nullptr, false};
    case State::WaitIn:
      return {"wait_in", nullptr, false};
    case State::Entry:
      return {"entry", "入場時セリフテスト", true};
    case State::AttackTopLane:
      return {"attack_a", nullptr, false};
    case State::AttackBottomLane:
      return {"attack_b", nullptr, false};
    case State::AttackRush:
      return {kRushState, "攻撃前セリフテスト", false};
    case State::Damage:
      return {"damage", nullptr, false};
    case State::DamageFinish:
      return {"damage_finish", nullptr, false};
    case State::DamageFinishReturn:
      return {"damage_finish_return", nullptr, false};
    case State::Lose:
      return {"lose", "退場時セリフテスト", true};
  }
  return {"", nullptr, false};
}

void SetSpeedOfStates(const OptionalRef<Animation>& animation, float speed) {
  if (!animation) return;
  for (const Ref<AnimationState>& state : animation->states()) state->speed = speed;
}

}  // namespace

void EnemyCharacter::Initialize(bool bigBoss) {
  SetEnableBarrageMark(false);
  SetEnableBadMark(false);
  isBigBoss = bigBoss;
  // The rush clip is shared: its one event is rewritten on this figure's player only.
  const Shared<const AnimationClip> clip = StateClip(*animatorMain, kRushState);
  if (clip && !animatorMain->Events(*clip).empty()) {
    // The copy keeps the event's time; its call must match the name registered with CLIP_EVENT
    // above.
    ClipEvent rush = animatorMain->Events(*clip).front();
    rush.call = "CallRushAttackAnimationEvent";
    animatorMain->SetEvents(clip, {rush});
  }
  rootMessage->SetActive(false);
}

void EnemyCharacter::ChangeState(State state) {
  currentState_ = state;
  const StateLook look = LookOf(state);
  // A state without a line to say leaves the balloon as it was, shown or hidden.
  if (look.message && (!look.bigBossOnly || isBigBoss)) PlayMessageAnimation(look.message);
  animatorMain->Play(look.animatorState, 0);
  currentAnimationName = look.animatorState;
  checkedEndAnimation = false;
}

void EnemyCharacter::SetEnableBarrageMark(bool enable) {
  animationBarrageMark->gameObject()->SetActive(enable);
}

void EnemyCharacter::SetEnableBadMark(bool enable) {
  rootBadMark->SetActive(enable);
  if (enable) animationBadMark->Play();
}

void EnemyCharacter::PlayMessageAnimation(const std::string& message) {
  textMessage->text = message;
  rootMessage->SetActive(true);
  animationMessage->Play();
}

void EnemyCharacter::CallRushAttackAnimationEvent() { OnCalledRushAttackAnimationEvent.Invoke(); }

void EnemyCharacter::OnChangedPauseGame(bool isPaused) {
  // Resuming sets a speed of 1, not the speed from before the pause.
  const float speed = isPaused ? 0 : 1;
  animatorMain->speed = speed;
  SetSpeedOfStates(animationBarrageMark, speed);
  SetSpeedOfStates(animationBadMark, speed);
}

Animator::StateInfo EnemyCharacter::CurrentAnimationStateInfo() {
  return animatorMain->GetCurrentStateInfo(0);
}

int EnemyCharacter::GetCurrentAnimationKeyFrame() {
  const Animator::StateInfo state = CurrentAnimationStateInfo();
  // Half way through a clip of 0.5 seconds this gives 0.5 * 60 * 0.5 = 15.
  return static_cast<int>(std::round(state.length * kFramesPerSecond * state.normalizedTime));
}

bool EnemyCharacter::IsEndedAnimation() {
  if (currentAnimationName.empty()) return true;
  const Animator::StateInfo state = CurrentAnimationStateInfo();
  // The name is compared so that another state's end does not count; a looping state never ends
  // here.
  return state.IsName(currentAnimationName) && !state.loop && state.normalizedTime >= 1;
}

void EnemyCharacter::Update() {
  if (checkedEndAnimation || !IsEndedAnimation()) return;
  // Set before the listeners run: a ChangeState made by one of them clears it again, so the new
  // animation's end is watched too.
  checkedEndAnimation = true;
  const State ended = currentState_;
  OnEndedAnimation.Invoke(ended);
  // Tested on the copy, so DamageFinishReturn leads to WaitIn now, and to Wait once that animation
  // has ended in turn.
  if (ended == State::WaitIn || ended == State::Entry) ChangeState(State::Wait);
  if (ended == State::DamageFinishReturn) ChangeState(State::WaitIn);
}

}  // namespace TAVRO::RhythmGame::Character

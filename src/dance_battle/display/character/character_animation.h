#pragma once

#include "core/behaviour/behaviour_base.h"
#include "engine/anim/animator.h"
#include "engine/step/waits.h"

namespace TAVRO::SceneBattle::Character {

/// The states a dancer's animator controller holds; a state is played by its name.
struct CharacterAnimatorState {
  NESTED_ENUM(State, Enemy_Dance_Critical_01 = 0, Enemy_Dance_Nomal_01 = 1, Wait = 2,
              Enemy_Skill_In = 3, Enemy_Skill_Out = 4, Lose = 5, Win = 6, Enemy_Boss_Skill = 7,
              Enemy_Dance_Nomal_07 = 8, Enemy_Dance_Nomal_06 = 9, Enemy_Dance_Nomal_02 = 10,
              Enemy_Dance_Nomal_03 = 11, Enemy_Dance_Nomal_04 = 12, Enemy_Dance_Nomal_05 = 13,
              Enemy_Dance_Critical_02 = 14, Enemy_Dance_Critical_03 = 15,
              Enemy_Dance_Critical_04 = 16, Enemy_Dance_Critical_05 = 17,
              Enemy_Dance_Critical_06 = 18, Enemy_Dance_Critical_07 = 19,
              Player_Dance_Critical_01 = 20, Player_Dance_Nomal_01 = 21, Player_Skill_In = 22,
              Player_Skill_Out = 23, Player_Dance_Nomal_02 = 24, Player_Dance_Nomal_03 = 25,
              Player_Dance_Nomal_05 = 26, Player_Dance_Nomal_04 = 27, Player_Dance_Nomal_06 = 28,
              Player_Dance_Nomal_07 = 29, Player_Dance_Critical_02 = 30,
              Player_Dance_Critical_03 = 31, Player_Dance_Critical_04 = 32,
              Player_Dance_Critical_05 = 33, Player_Dance_Critical_06 = 34,
              Player_Dance_Critical_07 = 35)
};

/// Where an animator was stopped, to go on from there.
struct AnimationCacheData {
  int AnimHash = -1;
  float AnimNormalizedTime = 0;
  float AnimSpeed = 1;
  void Init() { *this = {}; }
  void Save(int hash, float time, float speed) { *this = {hash, time, speed}; }
};

/// Waits while one layer stays in the state it was in when the wait began and has not finished it.
class WaitForAnimation final : public Wait {
 public:
  WaitForAnimation(Ref<Animator> animator, int layerNo);
  bool IsOver() override;

 private:
  Ref<Animator> animator;
  int lastStateHash = 0;
  int layerNo = 0;
};

/// Drives a dancer's animator: dances by the stage's sin, skills, wait, win and lose, each a step
/// with its own completion; freezes around skills and goes on from where it stopped; passes the
/// clips' keyframe events to the dancer and its field.
class CharacterAnimation2 : public BehaviourBase {
 public:
  using State = CharacterAnimatorState::State;

  void SetupAnimator(bool isPlayer);
  /// An empty team slot has no animation.
  void Noanimator(bool isNoAnim);
  Step PlayAnimation(State state, float duration = 0);
  void PlayNormalDance(int sins) { PlayDance(sins, false); }
  void PlayCriticalDance(int sins) { PlayDance(sins, true); }
  void PlayWin(Action<> finishEvt);
  void PlayLose(Action<> finishEvt);
  void BossStageChangeSkillSkillIn(Action<> finishEvt);
  void PlaySkillIn(Action<> finishEvt);
  void PlaySkillOut(Action<> finishEvt);
  void Stop();
  void Resume();
  void SaveStateInfo();
  void Paralysis();
  bool isStop() const { return animator && animator->speed == 0; }

  // Keyframe events of the dancer's clips.
  void UpdateScore();
  void ChangeNormalTexture() { Call(ChangeNormalTextureEvt); }
  void ChangeCriticalTexture();
  void ChangeSkillInTexture() { Call(ChangeSkillInTextureEvt); }
  void ChangeSkillOutTexture() { Call(ChangeSkillOutTextureEvt); }
  void PlayStageChangeTriggerSE();
  void DisableSkillAnimationFlag() { IsEnableSkillAnimation = false; }
  void EnableSkillAnimationFlag() { IsEnableSkillAnimation = true; }
  void ResetSkillAnimationFlag() { IsEnableSkillAnimation = true; }
  void ResetAnim() { animData.Init(); }
  void PlayWait();

  /// The state's name, as the controllers spell it.
  static std::string StateName(State state);
  /// The dance state for a side and the stage's main sin: none and pride share dance 01.
  static State DanceState(bool isPlayer, bool isCritical, int sins);

  OptionalRef<Animator> animator;
  std::string playerAnimCtrl;
  std::string enemyAnimCtrl;
  FIELDS(CharacterAnimation2, animator, playerAnimCtrl, enemyAnimCtrl)

  bool IsAnimation = false;
  bool IsEnableSkillAnimation = false;
  bool isPlayer = true;
  Action<> UpdateScoreEvt;
  Action<> SpotLightEvt;
  Action<> ChangeCriticalTextureEvt;
  Action<> ChangeNormalTextureEvt;
  Action<> ChangeSkillInTextureEvt;
  Action<> ChangeSkillOutTextureEvt;
  Action<> AnimationFinishEvt;
  AnimationCacheData animData;
  bool isDanceWait = false;
  int isNormalDanceStart = 0;
  int isCriticalDanceStart = 0;
  bool isDupliStart = false;

 private:
  static void Call(const Action<>& action) {
    if (action) action();
  }
  void PlayDance(int sins, bool isCritical);
  Step DanceAfterWait(State state);
  void MarkSkill();
  void RestoreSpeed();
};

}  // namespace TAVRO::SceneBattle::Character

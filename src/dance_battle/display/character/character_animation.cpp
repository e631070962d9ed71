/*
 * Plays a dancer's animator states as coroutine steps and reports when they end. A method given a
 * completion stores it in AnimationFinishEvt and starts PlayAnimation, which takes it, moves layer
 * 0 to the named state and waits until that state finishes or is left. Stop saves hash, time and
 * speed in animData and freezes the animator; Resume reads them back. The dance-start counters,
 * isDupliStart and isDanceWait tell Resume whether a dance must start again or was held back.
 * SetupAnimator has to run before the dances and skills, as it sets the side they choose by.
 */
#include "dance_battle/display/character/character_animation.h"

#include <fmt/format.h>

#include "content/sound/se_player.h"
#include "engine/anim/clip_event_call.h"

namespace TAVRO::SceneBattle::Character {

COMPONENT(CharacterAnimation2)
CLIP_EVENT(CharacterAnimation2, UpdateScore)
CLIP_EVENT(CharacterAnimation2, ChangeNormalTexture)
CLIP_EVENT(CharacterAnimation2, ChangeCriticalTexture)
CLIP_EVENT(CharacterAnimation2, ChangeSkillInTexture)
CLIP_EVENT(CharacterAnimation2, ChangeSkillOutTexture)
CLIP_EVENT(CharacterAnimation2, PlayStageChangeTriggerSE)
CLIP_EVENT(CharacterAnimation2, DisableSkillAnimationFlag)
CLIP_EVENT(CharacterAnimation2, EnableSkillAnimationFlag)
CLIP_EVENT(CharacterAnimation2, ResetSkillAnimationFlag)
CLIP_EVENT(CharacterAnimation2, ResetAnim)
CLIP_EVENT(CharacterAnimation2, PlayWait)

namespace {

constexpr int kFirstOwnDance = 2;
constexpr int kLastDance = 7;
constexpr int kSharedDance = 1;

}  // namespace

WaitForAnimation::WaitForAnimation(Ref<Animator> animator, int layerNo)
    : animator(std::move(animator)), layerNo(layerNo) {
  if (this->animator) lastStateHash = this->animator->GetCurrentStateInfo(layerNo).fullPathHash;
}

bool WaitForAnimation::IsOver() {
  if (!animator) return true;
  const auto info = animator->GetCurrentStateInfo(layerNo);
  // A normalizedTime of 1 is one full pass of the state. A different hash means something else has
  // taken the layer, so an interrupted step ends as well and does not hang on a state that was
  // left.
  return info.fullPathHash != lastStateHash || info.normalizedTime >= 1;
}

std::string CharacterAnimation2::StateName(State state) { return EnumName(state); }

CharacterAnimation2::State CharacterAnimation2::DanceState(bool isPlayer, bool isCritical,
                                                           int sins) {
  // Sins 2 to 7 have a dance of their own; 0, 1 or 8 all fall back to 1. For the player, a
  // critical hit and sin 3 the name becomes Player_Dance_Critical_03, with sin 0
  // Player_Dance_Critical_01.
  const int dance = sins >= kFirstOwnDance && sins <= kLastDance ? sins : kSharedDance;
  const auto name = fmt::format("{}_Dance_{}_{:02d}", isPlayer ? "Player" : "Enemy",
                                isCritical ? "Critical" : "Nomal", dance);
  // The result is dereferenced unchecked, so State must hold both sides, both kinds and 01 to 07,
  // spelled exactly as built here, "Nomal" included.
  return *ParseEnum<State>(name);
}

void CharacterAnimation2::SetupAnimator(bool side) {
  if (!animator) return;
  isPlayer = side;
  IsEnableSkillAnimation = true;
  animator->SetController(AnimatorController::Find(isPlayer ? playerAnimCtrl : enemyAnimCtrl));
}

void CharacterAnimation2::Noanimator(bool isNoAnim) {
  if (animator) animator->SetEnabled(!isNoAnim);
}

Step CharacterAnimation2::PlayAnimation(State state, float duration) {
  if (!animator) co_return;
  IsAnimation = true;
  animator->CrossFadeInFixedTime(StateName(state), duration, 0);
  // Each completion belongs to the one step that took it.
  const Action<> finished = std::move(AnimationFinishEvt);
  // A moved-from action is not sure to be empty; clearing it keeps the next step from taking this
  // completion too.
  AnimationFinishEvt = nullptr;
  // The animator enters the new state on its own update. Without this frame the wait below could
  // record the old state's hash and end as soon as the new state appears.
  co_await NextFrame();
  // Once a frame has passed the dance no longer counts as just begun. If a stop or skill marked it
  // meanwhile, the counters stay so that Resume can start the same dance again.
  if (!isDupliStart) isNormalDanceStart = isCriticalDanceStart = 0;
  co_await WaitForAnimation(animator, 0);
  Call(finished);
  IsAnimation = false;
}

void CharacterAnimation2::PlayDance(int sins, bool isCritical) {
  const State state = DanceState(isPlayer, isCritical, sins);
  (isCritical ? isCriticalDanceStart : isNormalDanceStart) = sins;
  isDupliStart = false;
  // During a stop or skill the dance is held in DanceAfterWait until Resume clears isDanceWait.
  StartCoroutine(isDanceWait ? DanceAfterWait(state) : PlayAnimation(state));
}

Step CharacterAnimation2::DanceAfterWait(State state) {
  co_await While([this] { return isDanceWait; });
  co_await PlayAnimation(state);
}

void CharacterAnimation2::PlayWin(Action<> finishEvt) {
  if (animator) animator->speed = 1;
  AnimationFinishEvt = std::move(finishEvt);
  StartCoroutine(PlayAnimation(State::Win));
}

void CharacterAnimation2::PlayLose(Action<> finishEvt) {
  if (animator) animator->speed = 1;
  AnimationFinishEvt = std::move(finishEvt);
  StartCoroutine(PlayAnimation(State::Lose));
}

void CharacterAnimation2::RestoreSpeed() {
  // A frozen animator would never advance the skill clip, so its wait would not end. A speed other
  // than 0 is left alone.
  if (animator && animator->speed == 0) animator->speed = animData.AnimSpeed;
}

void CharacterAnimation2::BossStageChangeSkillSkillIn(Action<> finishEvt) {
  AnimationFinishEvt = std::move(finishEvt);
  RestoreSpeed();
  StartCoroutine(PlayAnimation(State::Enemy_Boss_Skill));
}

void CharacterAnimation2::MarkSkill() {
  // A dance that has only just begun starts again on resuming; any other one goes on.
  if (isNormalDanceStart > 0 || isCriticalDanceStart > 0) {
    isDupliStart = true;
  } else {
    isDanceWait = true;
  }
}

void CharacterAnimation2::PlaySkillIn(Action<> finishEvt) {
  MarkSkill();
  AnimationFinishEvt = std::move(finishEvt);
  RestoreSpeed();
  StartCoroutine(PlayAnimation(isPlayer ? State::Player_Skill_In : State::Enemy_Skill_In));
}

void CharacterAnimation2::PlaySkillOut(Action<> finishEvt) {
  AnimationFinishEvt = std::move(finishEvt);
  IsEnableSkillAnimation = false;
  StartCoroutine(PlayAnimation(isPlayer ? State::Player_Skill_Out : State::Enemy_Skill_Out));
}

void CharacterAnimation2::Stop() {
  MarkSkill();
  if (!animator) return;
  SaveStateInfo();
  animator->speed = 0;
}

void CharacterAnimation2::SaveStateInfo() {
  if (!animator) return;
  // Must be read before Init, which puts AnimSpeed back to 1. On a second save while frozen the
  // speed is 0, so the earlier value is kept: 1.5 saved by Stop stays 1.5 and does not become 0.
  const float speed = animator->speed != 0 ? animator->speed : animData.AnimSpeed;
  animData.Init();
  const auto info = animator->GetCurrentStateInfo(0);
  animData.Save(info.fullPathHash, info.normalizedTime, speed);
}

void CharacterAnimation2::Resume() {
  if (!animator) return;
  animator->speed = animData.AnimSpeed;
  // A dance caught in its first frame has no useful saved position and is played from the start.
  // Otherwise the saved state goes on at its saved time, unless ResetAnim has left the hash at -1.
  if (isNormalDanceStart >= 1) {
    PlayNormalDance(isNormalDanceStart);
  } else if (isCriticalDanceStart >= 1) {
    PlayCriticalDance(isCriticalDanceStart);
  } else if (animData.AnimHash != -1) {
    animator->Play(animData.AnimHash, -1, animData.AnimNormalizedTime);
  }
  isDanceWait = false;
  isDupliStart = false;
}

void CharacterAnimation2::Paralysis() {
  if (animator) StartCoroutine(PlayAnimation(State::Wait));
}

void CharacterAnimation2::PlayWait() {
  if (animator) StartCoroutine(PlayAnimation(State::Wait));
}

void CharacterAnimation2::UpdateScore() {
  Call(UpdateScoreEvt);
  Call(SpotLightEvt);
}

void CharacterAnimation2::ChangeCriticalTexture() {
  // The score event goes first: if its handler sets the dancer's grade, the picture chosen by the
  // next event already follows it.
  Call(UpdateScoreEvt);
  Call(ChangeCriticalTextureEvt);
  Call(SpotLightEvt);
}

void CharacterAnimation2::PlayStageChangeTriggerSE() {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::StageChangeTrigger);
}

}  // namespace TAVRO::SceneBattle::Character

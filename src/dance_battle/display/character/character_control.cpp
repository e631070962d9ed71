/*
 * Shows one dancer as a still picture whose pose changes at the keyframes of its animation, and
 * lays status effects over it. SetCharacter loads the poses for a side and binds the picture
 * events of charaAnim to the Change...Texture methods, so the clips decide when a pose changes and
 * the state held here decides which one. Dances, skills, stop and resume are passed on to
 * charaAnim. The flags behind isImageChange take priority: while one is set, the keyframes leave
 * the picture as it is. An empty slot, with isCharaExsit false, skips the dances and pose changes.
 */
#include "dance_battle/display/character/character_control.h"

#include "dance_battle/display/character/character_animation.h"
#include "dance_battle/loader/battle_loader.h"
#include "dance_battle/score/score_controller.h"
#include "dance_battle/system/battle_system.h"
#include "dance_battle/system/stage_data.h"
#include "dance_battle/team/character_data_storage.h"
#include "data/teams/team_data_manager.h"

namespace TAVRO::SceneBattle::Character {

COMPONENT(CharacterControl)

namespace {

using Type = Data::CardEnums::PassiveSkillType;
using Loader::BattleLoader;

constexpr std::string_view kKemuri = "Kemuri";
/// The player's dancers face the other way.
constexpr float kPlayerFacing = 180;
// These are indexes into eyeMask, so the order of that list matters.
constexpr int kPlainMask = 0;
constexpr int kOwnMask = 1;
constexpr int kGenericMask = 2;

// Read anew for each dance, so a dance follows the stage's sin at the moment it starts.
int MainSins() { return BattleSystem::stageData().mainSins; }

}  // namespace

void CharacterControl::Start() {
  BehaviourBase::Start();
  SetActive(playerFullObj, false);
  SetActive(enemyFullObj, false);
}

void CharacterControl::OnDestroy() {
  normalPoseTexture = greatPoseTexture = skillPoseTexture = nicePoseTexture = nullptr;
  BehaviourBase::OnDestroy();
}

const Loader::CharaResourceCache* CharacterControl::Pictures() const {
  return BattleLoader::GetCharaResource(charaId);
}

// Also activates the image, because SetCharacter may have hidden it for an empty slot.
void CharacterControl::Show(const Ref<Texture>& picture) {
  if (!charaImage) return;
  UIBase::SetTexture(charaImage, picture);
  SetActive(charaImage->gameObject(), true);
}

Ref<Texture> CharacterControl::CurrentPicture() const {
  return charaImage ? charaImage->texture : nullptr;
}

// HasCard reads isCharaExsit, which is not set here, so the caller has to set it before this call.
// An empty slot shows the wait pose of resource 0, or hides its image when that resource is
// missing.
void CharacterControl::SetCharacter(bool side, int id, int position) {
  charaId = id;
  posId = position;
  isPlayer = side;
  if (HasCard()) {
    if (const auto* set = Pictures()) {
      normalPoseTexture = set->NormalTex;
      groovyPoseTexture = set->GroovyTex;
      nicePoseTexture = set->NicePoseTex;
      // The rivals have no GREAT or skill pose of their own.
      greatPoseTexture = isPlayer ? set->GreatPoseTex : set->NicePoseTex;
      skillPoseTexture = isPlayer ? set->SkillPoseTex : set->NicePoseTex;
      Show(set->waitPoseTex);
    }
  } else {
    const auto* empty = BattleLoader::GetCharaResource(0);
    if (empty) {
      Show(empty->waitPoseTex);
    } else if (charaImage) {
      SetActive(charaImage->gameObject(), false);
    }
    if (charaAnim) charaAnim->Noanimator(true);
  }
  if (charaAnim) {
    charaAnim->ChangeNormalTextureEvt = {this, &CharacterControl::ChangeNormalTexture};
    charaAnim->ChangeCriticalTextureEvt = {this, &CharacterControl::ChangeHitTexture};
    charaAnim->ChangeSkillInTextureEvt = {this, &CharacterControl::ChangeSkillInTexture};
    charaAnim->ChangeSkillOutTextureEvt = {this, &CharacterControl::ChangeSkillOutTexture};
    charaAnim->SetupAnimator(isPlayer);
  }
  if (isPlayer && charaImage) charaImage->transform()->localEulerAngles = {0, kPlayerFacing, 0};
  SetActive(playerEffectCriticalObj, isPlayer);
  SetActive(enemyEffectCriticalObj, !isPlayer);
}

// There is one action per event: registering again replaces the earlier one.
void CharacterControl::RegistUpdateScoreEvent(Action<> action) {
  if (charaAnim) charaAnim->UpdateScoreEvt = std::move(action);
}

void CharacterControl::RegistSpotlightEvt(Action<> action) {
  if (charaAnim) charaAnim->SpotLightEvt = std::move(action);
}

bool CharacterControl::IsAnimation() const { return charaAnim && charaAnim->IsAnimation; }

bool CharacterControl::IsEnabledSkillAnimation() const {
  if (!charaAnim) return false;
  // An empty slot answers true, since no clip of its own will run to set the flag. Only a dancer
  // without an animation driver answers false here.
  return !HasCard() || charaAnim->IsEnableSkillAnimation;
}

bool CharacterControl::IsStop() const {
  if (!charaAnim) return false;
  // An empty slot counts as stopped, whatever its animator's speed is.
  return !HasCard() || charaAnim->isStop();
}

void CharacterControl::ResetAnim() {
  if (charaAnim && HasCard()) charaAnim->ResetAnim();
}

void CharacterControl::ResetSkillAnimationFlag() {
  if (charaAnim && HasCard()) charaAnim->ResetSkillAnimationFlag();
}

void CharacterControl::PlayWait() {
  if (charaAnim && HasCard()) charaAnim->PlayWait();
}

void CharacterControl::PlayNormalDance() {
  if (!charaAnim || !HasCard()) return;
  charaAnim->PlayNormalDance(MainSins());
  // Dancing ends paralysis, so its effect does not stay on a moving dancer.
  if (isParalysis) ParalysisStop();
}

void CharacterControl::PlayCriticalDance() {
  if (!charaAnim || !HasCard()) return;
  charaAnim->PlayCriticalDance(MainSins());
  if (isParalysis) ParalysisStop();
}

void CharacterControl::PlayBadDance() {
  if (!charaAnim || !HasCard()) return;
  // Only the spot entry whose index equals spotType is lit; a value outside the list turns them
  // all off.
  const int spotType = BattleSystem::Flags().spotType;
  for (int entry = 0; entry < static_cast<int>(spot.size()); ++entry)
    SetActive(spot[entry], entry == spotType);
  charaAnim->PlayCriticalDance(MainSins());
  // Makes the next hit keyframe show the losing pose in place of the graded one; ChangeHitTexture
  // clears it after that single use.
  isBadTexture = true;
  ParalysisStop();
}

void CharacterControl::PlayEnd(bool won) {
  if (!charaImage || !HasCard()) return;
  if (const auto* set = Pictures()) Show(won ? set->winPoseTex : set->losePoseTex);
  // Clears the statuses so that no effect or eye mask covers the win or lose pose.
  StopState();
  if (!charaAnim) return;
  won ? charaAnim->PlayWin(nullptr) : charaAnim->PlayLose(nullptr);
}

void CharacterControl::StopState() {
  for (const auto& effect :
       {paralysisEffectObj, berserkerEffect, sleepEffect, poisonEffect, piyoriEffect, panicEffect})
    SetActive(effect, false);
  for (const auto& mask : eyeMask) SetActive(mask, false);
  SetEnable(paralysisAnim, false);
  isSleep = isParalysis = isFlog = isZombies = isScarecrow = false;
}

void CharacterControl::PlaySkillIn(Action<> finishEvt) {
  if (!charaAnim) return;
  // Must be kept before the skill clip starts, as its keyframe replaces the picture with the skill
  // pose. ChangeSkillOutTexture puts this one back.
  prevPoseTexture = CurrentPicture();
  // Saved before the skill state replaces the dance; afterwards the dance's hash and time could no
  // longer be read. Resume returns to this point.
  charaAnim->SaveStateInfo();
  charaAnim->PlaySkillIn(std::move(finishEvt));
}

void CharacterControl::PlaySkillOut(Action<> finishEvt) {
  if (charaAnim) charaAnim->PlaySkillOut(std::move(finishEvt));
}

void CharacterControl::BossStageChangeSkillSkillIn(Action<> finishEvt) {
  if (!charaAnim) return;
  const Ref<GameObject> effect = Instantiate(bossSkillEffectPrefab, bossSkillEffectRootObj);
  SetActive(effect, true);
  prevPoseTexture = CurrentPicture();
  charaAnim->SaveStateInfo();
  StartCoroutine(BossSkill(effect, std::move(finishEvt)));
}

Step CharacterControl::BossSkill(Ref<GameObject> effect, Action<> finishEvt) {
  bool ended = false;
  // The lambda refers to a local of this coroutine, which stays alive in its frame because the
  // step is suspended until the flag is set.
  charaAnim->BossStageChangeSkillSkillIn({this, [&ended] { ended = true; }});
  co_await Until([&] { return ended; });
  Destroy(effect);
  if (finishEvt) finishEvt();
}

void CharacterControl::Stop() {
  if (charaAnim) charaAnim->Stop();
}

void CharacterControl::Resume() {
  if (charaAnim) charaAnim->Resume();
}

void CharacterControl::SetSkillFull(bool active) {
  SetActive(skillFullObj, active);
  // At most one of the two side objects is on: the one for this dancer's side, and only while
  // active is true.
  SetActive(playerFullObj, isPlayer && active);
  SetActive(enemyFullObj, !isPlayer && active);
}

void CharacterControl::SetColliderEnable(bool enable) {
  if (charaCollider) charaCollider->raycastTarget = enable;
}

std::optional<int> CharacterControl::BoostSinAt(bool isPlayer, int position) {
  // No value means that attributes are not ranked at all, which differs from 0, a ranked card
  // without a boost. The position is checked by at(), which throws when it is outside the team.
  if (!Data::TeamDataManager::isNewLogic()) return std::nullopt;
  // An empty slot holds no card, whose boost is 0: every attribute mark is hidden.
  return Data::TeamDataManager::BoostSin(
      CharacterDataStorage::instance(isPlayer)->teamData()->sortedChara().at(position));
}

void CharacterControl::BattleStartBoostAnim() {
  const auto boost = BoostSinAt(isPlayer, posId);
  if (!boost) return;
  // With a boost of 3, boostObj and entry 3 are shown and the other entries from 1 up are hidden.
  // With 0 boostObj is left as it is and all of those entries are hidden. Entry 0 is not touched.
  if (*boost > 0) SetActive(boostObj, true);
  for (int sin = 1; sin < static_cast<int>(boostSinObjs.size()); ++sin)
    SetActive(boostSinObjs[sin], sin == *boost);
}

void CharacterControl::ChangeNormalTexture() {
  if (!charaImage || !HasCard()) return;
  const bool ownOver = ScoreController::instance(isPlayer)->IsGrooveRatioOver();
  const bool otherOver = ScoreController::instance(!isPlayer)->IsGrooveRatioOver();
  if (isImageChange()) {
    // The changed picture stays; the bad look blinks while the other side leads.
    const bool shown = badEffectObj->activeSelf();
    // Each keyframe flips the effect while the other side is over its groove ratio: off, on, off.
    // Once that side is no longer over, the next keyframe turns it off.
    SetActive(badEffectObj, otherOver && !shown);
    return;
  }
  // This side's own groove wins when both sides are over: the groovy pose is shown and the bad
  // effect is hidden.
  if (ownOver) {
    Show(groovyPoseTexture);
    SetActive(badEffectObj, false);
    return;
  }
  Show(normalPoseTexture);
  SetActive(badEffectObj, otherOver);
}

void CharacterControl::ChangeHitTexture() {
  // A status picture is kept even on a hit. The grade and the bad mark are then not used up and
  // wait for a later hit.
  if (!charaImage || !HasCard() || isImageChange()) return;
  if (isBadTexture) {
    if (const auto* set = Pictures()) Show(set->losePoseTex);
    isBadTexture = false;
    return;
  }
  switch (currentGrade) {
    case ScoreGrade::NICE:
      Show(nicePoseTexture);
      break;
    case ScoreGrade::GREAT:
    case ScoreGrade::EXCELLENT:
      Show(greatPoseTexture);
      break;
    default:
      Show(normalPoseTexture);
  }
  // A second hit in the same turn shows the normal pose.
  currentGrade = ScoreGrade::MAX;
}

void CharacterControl::ChangeSkillInTexture() {
  if (!isImageChange() && HasCard()) Show(skillPoseTexture);
}

void CharacterControl::ChangeSkillOutTexture() {
  if (!isImageChange() && HasCard()) Show(prevPoseTexture);
}

void CharacterControl::ParalysisStop() {
  SetActive(paralysisEffectObj, false);
  SetEnable(paralysisAnim, false);
  isParalysis = false;
}

void CharacterControl::PlayKemuri() { changeEffect->Play(kKemuri); }

void CharacterControl::Paralysis() {
  if (charaAnim) charaAnim->PlayWait();
  SetActive(paralysisEffectObj, true);
  SetEnable(paralysisAnim, true);
  isParalysis = true;
}

void CharacterControl::Berserker(bool isOn) {
  if (isOn) ParalysisStop();
  SetActive(berserkerEffect, isOn);
}

// Gives the master character id, which is not charaId: that one is a picture id. The looks changed
// by skills are looked up by this id.
int CharacterControl::CardCharaId() const {
  return CharacterDataStorage::instance(isPlayer)
      ->teamData()
      ->sortedChara()
      .at(posId)
      ->master()
      .chara_id;
}

Ref<Texture> CharacterControl::ChangedPicture(Type type) const {
  const auto* looks = BattleLoader::GetCharaResourceSkill(CardCharaId());
  if (!looks) return nullptr;
  switch (type) {
    case Type::frog:
      return looks->flogTex;
    case Type::zombies:
      return looks->zombiesTex;
    case Type::scarecrow:
      return looks->scarecrowTex;
    default:
      return nullptr;
  }
}

void CharacterControl::ChangeImage(bool isOn, bool& flag, Type type) {
  // Set before the picture is refreshed: on switching off, ChangeNormalTexture would otherwise
  // still see a changed image and leave it in place.
  flag = isOn;
  PlayKemuri();
  if (!isOn) {
    ChangeNormalTexture();
    return;
  }
  // The new status replaces paralysis, whose effect would otherwise stay over the changed picture.
  ParalysisStop();
  Show(ChangedPicture(type));
}

void CharacterControl::Scarecrow(bool isOn) {
  ChangeImage(isOn, isScarecrow, Type::scarecrow);
  if (isOn && charaAnim) charaAnim->PlayWait();
}

void CharacterControl::Sleep(bool isOn) {
  SetActive(sleepEffect, isOn);
  if (!isOn) {
    isSleep = false;
    return;
  }
  isSleep = true;
  ParalysisStop();
  if (charaAnim) charaAnim->PlayWait();
  if (const auto* set = Pictures()) Show(set->waitPoseTex);
  // A skill-out keyframe that comes after waking then puts back the wait pose and not a pose from
  // before the sleep.
  prevPoseTexture = CurrentPicture();
  // Integer division turns the picture id into a character: 9100001 gives 910, which lies in 908
  // to 914, so mask 2; 100001 gives 10, so mask 1; others get mask 0.
  const int mask = IsGenericFace()                   ? kGenericMask
                   : PictureChara() == kOwnMaskChara ? kOwnMask
                                                     : kPlainMask;
  for (int entry = 0; entry < static_cast<int>(eyeMask.size()); ++entry)
    SetActive(eyeMask[entry], entry == mask);
}

void CharacterControl::Poison(bool isOn) {
  if (isOn) ParalysisStop();
  // The generic faces have no sick look; the overlay stays once shown.
  if (!IsGenericFace()) SetActive(poisonEffectSick, true);
  SetActive(poisonEffect, isOn);
}

void CharacterControl::Blackout(bool isOn) {
  SetActive(piyoriEffect, isOn);
  if (!isOn) return;
  ParalysisStop();
  // The dancer drops to the wait state, as with Paralysis, Sleep and Scarecrow; Confusion and
  // Poison let the current animation go on.
  if (charaAnim) charaAnim->PlayWait();
}

void CharacterControl::Confusion(bool isOn) {
  SetActive(panicEffect, isOn);
  if (isOn) ParalysisStop();
}

}  // namespace TAVRO::SceneBattle::Character

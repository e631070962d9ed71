#pragma once

#include <optional>
#include <vector>

#include "core/ui/ui_base.h"
#include "dance_battle/system/battle_types.h"
#include "data/cards/card_enums.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneBattle::Loader {
struct CharaResourceCache;
}

namespace TAVRO::SceneBattle::Character {

class CharacterAnimation2;

/// One dancer: a pose picture on a raw image, moved by its animation driver, with the effects of
/// skills, criticals and statuses around it. It chooses the picture at each keyframe of a dance.
class CharacterControl : public BehaviourBase {
 public:
  using DanceType = SceneBattle::DanceType;

  /// The character with that id shows eye mask 1 when asleep; the generic faces mask 2.
  static constexpr int kOwnMaskChara = 10;
  static constexpr int kFirstGenericFace = 908;
  static constexpr int kLastGenericFace = 914;
  static constexpr int kPictureIdStep = 10000;

  void Initialize(bool isPlayer, int charaId, int posId) { SetCharacter(isPlayer, charaId, posId); }
  void SetCharacter(bool isPlayer, int charaId, int posId);
  void RegistUpdateScoreEvent(Action<> action);
  void RegistSpotlightEvt(Action<> action);
  bool IsAnimation() const;
  bool IsEnabledSkillAnimation() const;
  bool IsStop() const;
  void ResetAnim();
  void ResetSkillAnimationFlag();
  void PlayWait();
  void PlayNormalDance();
  void PlayCriticalDance();
  void PlayBadDance();
  void PlayWin() { PlayEnd(true); }
  void PlayLose() { PlayEnd(false); }
  void StopState();
  void PlaySkillIn(Action<> finishEvt);
  void PlaySkillOut(Action<> finishEvt);
  void BossStageChangeSkillSkillIn(Action<> finishEvt);
  void Stop();
  void Resume();
  void SetSkillFull(bool active);
  void SetScoreGrade(ScoreGrade grade) { currentGrade = grade; }
  void SetColliderEnable(bool enable);
  Ref<Graphic> Collider() const { return charaCollider; }
  Ref<Transform> Parent() const { return transform()->parent(); }
  void BattleStartBoostAnim();
  /// The boost sin of the card at a position when the battle ranks attributes: 0 for none, an
  /// empty slot included; nothing when the battle does not rank them.
  static std::optional<int> BoostSinAt(bool isPlayer, int position);

  // Statuses set by passive skills.
  void Paralysis();
  void Berserker(bool isOn);
  void Flog(bool isOn) { ChangeImage(isOn, isFlog, Data::CardEnums::PassiveSkillType::frog); }
  void Zombies(bool isOn) {
    ChangeImage(isOn, isZombies, Data::CardEnums::PassiveSkillType::zombies);
  }
  void Scarecrow(bool isOn);
  void Sleep(bool isOn);
  void Poison(bool isOn);
  void Blackout(bool isOn);
  void Confusion(bool isOn);

  // Picture swaps at the dance's keyframes.
  void ChangeNormalTexture();
  void ChangeHitTexture();
  void ChangeSkillInTexture();
  void ChangeSkillOutTexture();

  bool isImageChange() const { return isFlog || isZombies || isScarecrow || isSleep; }
  void SetImageChange(bool on) { isFlog = isZombies = isScarecrow = isSleep = on; }
  Ref<Texture> CurrentPicture() const;

  ScoreGrade currentGrade = ScoreGrade::MAX;
  int charaId = -1;
  int posId = -1;
  bool isPlayer = true;
  bool isCharaExsit = true;
  bool isParalysis = false;
  bool isFlog = false;
  bool isZombies = false;
  bool isScarecrow = false;
  bool isSleep = false;
  bool isBadTexture = false;

  OptionalRef<CharacterAnimation2> charaAnim;
  Ref<RawImage> charaImage;
  OptionalRef<Graphic> charaCollider;
  OptionalRef<GameObject> skillFullObj;
  OptionalRef<GameObject> playerFullObj;
  OptionalRef<GameObject> enemyFullObj;
  OptionalRef<GameObject> playerEffectCriticalObj;
  OptionalRef<GameObject> enemyEffectCriticalObj;
  Ref<GameObject> badEffectObj;
  OptionalRef<GameObject> paralysisEffectObj;
  OptionalRef<Animation> paralysisAnim;
  Ref<Transform> bossSkillEffectRootObj;
  Ref<GameObject> bossSkillEffectPrefab;
  std::vector<Ref<GameObject>> spot;
  OptionalRef<GameObject> berserkerEffect;
  OptionalRef<GameObject> sleepEffect;
  OptionalRef<GameObject> piyoriEffect;
  OptionalRef<GameObject> panicEffect;
  OptionalRef<GameObject> poisonEffect;
  OptionalRef<GameObject> poisonEffectSick;
  Ref<Animation> changeEffect;
  std::vector<Ref<GameObject>> eyeMask;
  OptionalRef<GameObject> boostObj;
  std::vector<Ref<GameObject>> boostSinObjs;
  FIELDS(CharacterControl, charaAnim, charaImage, charaCollider, skillFullObj, playerFullObj,
         enemyFullObj, playerEffectCriticalObj, enemyEffectCriticalObj, badEffectObj,
         paralysisEffectObj, paralysisAnim, bossSkillEffectRootObj, bossSkillEffectPrefab, spot,
         berserkerEffect, sleepEffect, piyoriEffect, panicEffect, poisonEffect, poisonEffectSick,
         changeEffect, eyeMask, boostObj, boostSinObjs)

  Ref<Texture> normalPoseTexture;
  Ref<Texture> groovyPoseTexture;
  Ref<Texture> nicePoseTexture;
  Ref<Texture> greatPoseTexture;
  Ref<Texture> skillPoseTexture;
  Ref<Texture> prevPoseTexture;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  const Loader::CharaResourceCache* Pictures() const;
  bool HasCard() const { return isCharaExsit; }
  bool IsGenericFace() const {
    return PictureChara() >= kFirstGenericFace && PictureChara() <= kLastGenericFace;
  }
  /// The character a battle picture id shows: picture ids count 10000 a character.
  int PictureChara() const { return charaId / kPictureIdStep; }
  void Show(const Ref<Texture>& picture);
  void ParalysisStop();
  void PlayEnd(bool won);
  void ChangeImage(bool isOn, bool& flag, Data::CardEnums::PassiveSkillType type);
  /// The master character of the card at this place; -1 without one.
  int CardCharaId() const;
  /// The card's character as a rival's skill has changed it; none when it did not load.
  Ref<Texture> ChangedPicture(Data::CardEnums::PassiveSkillType type) const;
  void PlayKemuri();
  Step BossSkill(Ref<GameObject> effect, Action<> finishEvt);
};

}  // namespace TAVRO::SceneBattle::Character

#pragma once

#include <array>

#include "core/behaviour/behaviour_base.h"
#include "dance_battle/display/field/character_ui.h"
#include "dance_battle/system/battle_types.h"
#include "data/cards/passive_skill_controller.h"

namespace TAVRO::SceneBattle {
class BattleUI;
}

namespace TAVRO::SceneBattle::Character {

class SpotLight;

/// One side's three dancers at centre, left and right, with their skill gauges and the side's
/// spot light. The display reaches the dancers only through it. The side's turn is scored when the
/// first of its dancers reaches the scoring beat of its dance.
class FieldController : public BehaviourBase {
 public:
  using CharaPosition = SceneBattle::CharaPosition;
  using SkillBuffIconData = PassiveSkillController::SkillBuffIconData;

  void Initialize(Ref<BattleUI> battleUi);
  void SetTurnFunc(Func<int> func);
  void TurnRefresh() { isWaitSpot = isWaitScore = true; }
  void PlayNormalDance(int charaPos);
  void PlayCriticalDance(int charaPos);
  void PlayBadDance(int charaPos);
  void PlayWait();
  void PlayWin();
  void PlayLose();
  void Stop();
  void Resume();
  void SetColliderEnable(bool enable);
  void SetActiveSkillFull(bool active);
  void BattleStartBoostAnim();

  void CharaParalysis(int charaNo);
  void CharaFlog(int charaNo, bool isOn);
  void CharaBerserker(int charaNo, bool isOn);
  void CharaZombies(int charaNo, bool isOn);
  void CharaScarecrow(int charaNo, bool isOn);
  void CharaSleep(int charaNo, bool isOn);
  void CharaPoison(int charaNo, bool isOn);
  void CharaBlackout(int charaNo, bool isOn);
  void CharaConfusion(int charaNo, bool isOn);
  void CharaWait(int charaNo);
  void ResetAnim(int charaNo);
  void ResetSkillAnimationFlag(int charaNo);
  bool IsStop(int charaNo) const;

  bool IsAnimation() const;
  bool IsSkillEnabled() const;
  void SendScoreGrade(ScoreGrade grade);
  void SetBuffIcon(Shared<SkillBuffIconData> iconData);
  void BossStageChangeSkillSkillIn(Action<> finishEvt);
  void SpotIn();
  void SpotOut();
  void UpdateScore();
  void PlaySkill(int charaPos, Action<> finishedEvt);

  /// The dancer at a position; none outside 0..2.
  Ref<CharacterControl> Chara(int charaPos) const;
  const CharacterUI* Record(int charaPos) const;

  bool IsPlayingSkill = false;
  bool isWaitSpot = true;
  bool isWaitScore = true;

  Ref<Transform> charaPosCenterObj;
  Ref<Transform> charaPosLeftObj;
  Ref<Transform> charaPosRightObj;
  Ref<Transform> spotPosObj;
  OptionalRef<GameObject> spotLightPrefab;
  bool isPlayer = true;
  Ref<Transform> charaCenterSkillGaugePos;
  Ref<Transform> charaLeftSkillGaugePos;
  Ref<Transform> charaRightSkillGaugePos;
  Ref<GameObject> SkillGaugePrefab;
  FIELDS(FieldController, charaPosCenterObj, charaPosLeftObj, charaPosRightObj, spotPosObj,
         spotLightPrefab, isPlayer, charaCenterSkillGaugePos, charaLeftSkillGaugePos,
         charaRightSkillGaugePos, SkillGaugePrefab)

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  template <class Call>
  void ForEach(Call call) const;
  /// The dancer at a position when its slot holds a card. A status aimed at a whole team's
  /// carriers can name an empty slot; its stand-in would take a card's status look.
  Ref<CharacterControl> CardChara(int charaPos) const;
  /// The record of a position in 0..2.
  CharacterUI& At(int charaPos) { return *Records()[charaPos]; }
  const CharacterUI& At(int charaPos) const { return *Records()[charaPos]; }
  std::array<CharacterUI*, 3> Records() { return {&chara01, &chara02, &chara03}; }
  std::array<const CharacterUI*, 3> Records() const { return {&chara01, &chara02, &chara03}; }
  Step PlaySkillProc(int charaPos, Action<> finishedEvt);
  std::string SkillWord(int charaPos, int wordType, int& voiceNo) const;
  int WordFace(int charaPos) const;

  Ref<BattleUI> battleUi;
  /// The records of the centre, left and right dancers: positions 0, 1 and 2.
  CharacterUI chara01;
  CharacterUI chara02;
  CharacterUI chara03;
  Ref<SpotLight> spotLight;
};

}  // namespace TAVRO::SceneBattle::Character

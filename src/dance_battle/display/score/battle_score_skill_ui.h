#pragma once

#include <array>

#include "core/ui/ui_base.h"
#include "dance_battle/ui/battle_active_skill_arrow_handle_animation.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::SceneBattle::UI {

/// The arrows and labels of the activation display, with their clips.
class BattleScoreSkillUIAnimation : public UIBase {
 public:
  void SkillInAnim() { Play("Score_Skill_In"); }
  void SkillOutAnim() { Play("Score_Skill_Out"); }
  void SkillCounterAnim() { Play("Score_Skill_Counter"); }
  void ArrowChangeAnim() { Play("Score_Skill_ArrowChange"); }
  /// The arrow of the side that leads.
  void ArrowChange();
  bool IsPlaying() const { return anim->isPlaying(); }
  void SetPlayerScoreLblAnim(bool isUp);
  void SetEnemyScoreLblAnim(bool isUp);

  bool isPlayerDirection = true;

  Ref<GameObject> arrowPlayer;
  Ref<GameObject> arrowEnemy;
  Ref<Animation> anim;
  Ref<Animation> scorePlayerLblAnim;
  Ref<Animation> scoreEnemyLblAnim;
  FIELDS(BattleScoreSkillUIAnimation, arrowPlayer, arrowEnemy, anim, scorePlayerLblAnim,
         scoreEnemyLblAnim)

 private:
  void Play(std::string_view clip);
};

/// The chain count and bonus of an activation; its out clip's event counts the bonus in.
class BattleScoreChainUIAnimation : public UIBase {
 public:
  /// The bonus as written: two decimals when its plain text takes four characters, else one.
  static std::string BonusText(float bonus);
  void ChainIn(int chain, float bonus);
  void ChainOut(Action<> action);
  /// The out clip's event.
  void ScoreActionStart();

  Ref<Animation> anim;
  Ref<Text> chainLbl;
  Ref<Text> bonusLbl;
  FIELDS(BattleScoreChainUIAnimation, anim, chainLbl, bonusLbl)

 private:
  Action<> ScoreAction;
};

/// The tug of war of an activation of skills: two arrow gauges, the running activation score, the
/// chain and its bonus, and at the end the split into each side's gain or loss.
class BattleScoreSkillUI : public UIBase {
 public:
  static constexpr std::array<float, 3> gaugeValue = {0.6f, 0.8f, 1.0f};
  static constexpr std::string_view ArrowGaugeCounter = "Arrow_Gauge_Counter";
  static constexpr int changeRate = 10;
  static constexpr float changeGaugeSpeed = 3.3f;

  void SetScore(int gaugeScore, int NewScore, bool IsPlayer, int chain, float bonus);
  void ScoreChange();
  void SetScoreChainVisible(bool active) { SetActive(ChainAnim, active); }
  void ReflectScore(int ratio, int newScore, int skillUseNum);
  bool ReflectScoreEnd() const { return isReflectEnd; }
  void SetFunc(Func<bool, int, int> func) { heartFunc = std::move(func); }
  /// The gains of the last split, player then enemy.
  std::array<int, 2> LastGains() const { return lastGains; }

  Func<bool, int, int> heartFunc;
  bool isFirst = true;
  bool isPlayer = true;
  bool isGaugeChangePlayer = true;
  bool isScoreChange = false;
  bool isReflectEnd = true;
  int scoreNow = 0;
  int scoreNew = 0;
  int scoreGauge = 0;
  int scoreMax = 0;
  float bonusNum = 1;
  int chainNum = 0;
  float gaugeMax = 0;
  float NextGaugeValue = 0;

  Ref<Text> scoreTotalLbl;
  Ref<Text> scorePlayerLbl;
  Ref<Text> scoreEnemyLbl;
  Ref<GameObject> scorePlayerObj;
  Ref<GameObject> scoreEnemyObj;
  OptionalRef<GameObject> playerLightPlusObj;
  OptionalRef<GameObject> playerLightMinusObj;
  OptionalRef<GameObject> enemyLightPlusObj;
  OptionalRef<GameObject> enemyLightMinusObj;
  Ref<BattleScoreSkillUIAnimation> anim;
  Ref<BattleScoreChainUIAnimation> ChainAnim;
  Ref<Animation> ArrowAnim;
  Ref<Slider> arrowGaugePlayer;
  Ref<Slider> arrowGaugeEnemy;
  Ref<GameObject> handlePlayerObj;
  Ref<GameObject> handleEnemyObj;
  Ref<BattleActiveSkillArrowHandleAnimation> HandlePlayerAnim;
  Ref<BattleActiveSkillArrowHandleAnimation> HandleEnemyAnim;
  Ref<GameObject> drowObj;
  OptionalRef<GameObject> effectChangePlayerObj;
  OptionalRef<GameObject> effectChangeEnemyObj;
  float changeGaugeTime = 0.01f;
  FIELDS(BattleScoreSkillUI, scoreTotalLbl, scorePlayerLbl, scoreEnemyLbl, scorePlayerObj,
         scoreEnemyObj, playerLightPlusObj, playerLightMinusObj, enemyLightPlusObj,
         enemyLightMinusObj, anim, ChainAnim, ArrowAnim, arrowGaugePlayer, arrowGaugeEnemy,
         handlePlayerObj, handleEnemyObj, HandlePlayerAnim, HandleEnemyAnim, drowObj,
         effectChangePlayerObj, effectChangeEnemyObj, changeGaugeTime)

 private:
  float GaugeTarget(int score) const;
  /// The acting side's handle, and with PutAbove its arrow gauge, over the other side's.
  void PutHandleAbove(bool side);
  void PutAbove(bool side);
  void GaugeChangeCheck();
  Step GaugeMove(bool side, bool counter);
  Step Count(int from, int to);
  void ShowRunning();
  void PaintRunning(int value, bool playerColour);
  Step Reflect(int ratio, int newScore, int skillUseNum);
  Step WaitDisplay();
  void ShowGain(bool side, int gain);

  std::array<int, 2> lastGains{};
};

}  // namespace TAVRO::SceneBattle::UI

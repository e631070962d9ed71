#pragma once

#include "core/ui/ui_base.h"
#include "dance_battle/system/battle_types.h"
#include "engine/anim/animation.h"
#include "engine/ui/widgets/slider.h"

namespace TAVRO::SceneBattle::UI {

/// The turn's score and grade flying up over a side's team; it destroys itself at its end.
class BattleScoreUI : public UIBase {
 public:
  void Initialize(float value, ScoreGrade grade, bool isPlayer);
  Step PlayerScoreIn() { co_await ScoreIn("Score_Get_Player"); }
  Step EnemyScoreIn() { co_await ScoreIn("Score_Get_Enemy"); }

  bool isReady = false;

  Ref<GameObject> rootObj;
  Ref<Animation> anim;
  Ref<Text> playerScoreTxt;
  Ref<Text> enemyScoreTxt;
  Ref<GameObject> missObj;
  Ref<GameObject> badObj;
  Ref<GameObject> niceObj;
  Ref<GameObject> greatObj;
  Ref<GameObject> excellentObj;
  FIELDS(BattleScoreUI, rootObj, anim, playerScoreTxt, enemyScoreTxt, missObj, badObj, niceObj,
         greatObj, excellentObj)

 protected:
  void Start() override;

 private:
  Step ScoreIn(std::string clip);
};

/// The full animation of a score gauge, whose event fills the bar.
class BattleGaugeUIAnimation : public UIBase {
 public:
  static constexpr std::string_view kGaugeFull = "Gauge_Full";

  void Init(Action<> fullAction) { action = std::move(fullAction); }
  void PlayFullAnim();
  /// The clip's event.
  void FullGauge();
  bool isPlaying() const { return anim && anim->isPlaying(); }

  Ref<Animation> anim;
  FIELDS(BattleGaugeUIAnimation, anim)

 private:
  Action<> action;
};

/// A side's score bar, filled in three stretches toward the stage's full score, with the total.
class BattleGaugeUI : public UIBase {
 public:
  static constexpr float gaugeLv1ThresholdPos = 83.333f;
  static constexpr float gaugeLv2ThresholdPos = 91.667f;
  static constexpr float kBarMax = 100;

  void Initialize(float gaugeLv1Max, float gaugeLv2Max, float gaugeLv3Max);
  void UpdateScore(int totalScore);
  void UpdateScoreForBattleCut(int score);
  void SetScore(int score);
  void GaugeFull();
  /// The bar's target and its speed in frames for a total.
  struct Target {
    float value = 0;
    float speed = 0;
  };
  Target TargetOf(int totalScore) const;

  bool isMove = false;
  float nextValueSave = 0;

  Ref<BattleGaugeUIAnimation> anim;
  Ref<Slider> gaugeLv1;
  OptionalRef<Slider> gaugeLv2;
  OptionalRef<Slider> gaugeLv3;
  Ref<Text> scoreTotalLbl;
  OptionalRef<GameObject> gaugeUpEffectObj;
  OptionalRef<GameObject> gaugeDownEffectObj;
  float minTime = 0.3f;
  FIELDS(BattleGaugeUI, anim, gaugeLv1, gaugeLv2, gaugeLv3, scoreTotalLbl, gaugeUpEffectObj,
         gaugeDownEffectObj, minTime)

 protected:
  void Awake() override;

 private:
  Step Move(float target, float speed, bool rising);

  float gaugeLv1Threshold = 0;
  float gaugeLv2Threshold = 0;
  float gaugeMax = 0;
};

}  // namespace TAVRO::SceneBattle::UI

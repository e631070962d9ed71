#pragma once

#include "core/behaviour/behaviour_base.h"
#include "dance_battle/system/battle_types.h"

namespace TAVRO::SceneBattle {

/// One side's score: the running total, the turn's score computed and waiting to be added, the
/// turn's grade and dance types, the gauge maximum and the least score that can win.
class ScoreController : public BehaviourBase {
 public:
  static constexpr float criticalBonus = 0.4f;

  static Ref<ScoreController> player();
  static Ref<ScoreController> enemy();
  static Ref<ScoreController> instance(bool isPlayer) { return isPlayer ? player() : enemy(); }

  void Init(bool Player) { isPlayer = Player; }
  void SetMaxScore(float max) { maxScore = max; }
  float GetMaxScore() const { return maxScore; }
  void SetFirstThreshold(float threshold) { firstThreshold = threshold; }
  void SetUIUpdate(Action<bool, int, ScoreGrade> action, Action<bool, int> onlyGaugeAction,
                   Func<bool, int, int> heart);
  void SetGrade(ScoreGrade scoreGrade);
  void SetCritical(DanceType left, DanceType center, DanceType right);
  /// Scores the turn; the display adds it later with AddScoreProc(false, 0).
  void UpdateScore();
  /// Adds `score`, or the pending turn score when `isSet` is false; the total stays at 0 or more.
  void AddScoreProc(bool isSet, int score);
  /// A direct change by skills, hearts and the tutorial; negative values subtract.
  void ScoreVariation(int AddScore) { AddScoreProc(true, AddScore); }
  bool IsMaxAddScore(int score) const { return maxScore <= static_cast<float>(totalScore + score); }
  void ScoreEnd() { scoreEnd = true; }
  int GetScore() const { return totalScore; }
  int GetScoreIncludWait() const { return isWait ? totalScore + addScore : totalScore; }
  int thisScoreIncludWait() const { return GetScoreIncludWait(); }
  /// Percent of the maximum or of the first threshold, truncated; 0 against a limit of 0.
  int GetScoreRatio(bool isMax) const { return Ratio(totalScore, isMax); }
  int GetScoreRatioIncludWait(bool isMax) const { return Ratio(GetScoreIncludWait(), isMax); }
  bool IsWinThresholdOver() const { return firstThreshold <= static_cast<float>(totalScore); }
  /// Far enough ahead of the other side for the leading look.
  bool IsGrooveRatioOver() const;
  ScoreGrade GetGrade() const { return isNotUpdata ? ScoreGrade::NONE : grade; }
  int GetCriticalNum() const;
  void SetScoreForCut() { totalScore = static_cast<int>(maxScore); }

  int totalScore = 0;
  int addScore = 0;
  float maxScore = 0;
  float firstThreshold = 0;
  Action<> OnScoreMaxAction;
  bool scoreEnd = false;
  bool isPlayer = true;
  bool isWait = false;
  bool isNotUpdata = false;
  bool isUseProtection = false;
  DanceType danceType1 = DanceType::Normal;
  DanceType danceType2 = DanceType::Normal;
  DanceType danceType3 = DanceType::Normal;
  ScoreGrade grade = ScoreGrade::NONE;
  float GrooveThreshold = 50;

 private:
  int Ratio(int score, bool isMax) const;
  std::array<DanceType, 3> ByPosition() const { return {danceType1, danceType2, danceType3}; }
  void RaiseIfMax(int pending);

  Action<bool, int, ScoreGrade> scoreUIUpdate;
  Action<bool, int> scoreGaugeUIUpdate;
  Func<bool, int, int> heartFunc;
};

}  // namespace TAVRO::SceneBattle

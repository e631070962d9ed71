#pragma once

#include <array>

#include "core/behaviour/behaviour_singleton.h"
#include "dance_battle/system/battle_types.h"

namespace TAVRO::SceneBattle {

class BattleUI;
class BattleEnemyAI;
class BattleTimer;
class StageData;

/// The flags of the battle being danced, which many parts of the game read.
struct BattleFlags {
  bool isFever = false;
  bool IsBattleFinish = false;
  bool IsBattleRetire = false;
  bool IsBattleTimeup = false;
  /// Set while a turn is judged and for two frames after.
  bool IsBeginningTurn = false;
  /// A server failure stopped the battle; only the quest map clears it.
  bool isErrorEnd = false;
  /// The spotlight of the current turn: 0 none, 1..3.
  int spotType = 0;
  /// The battle loop is running.
  bool IsInBattle = false;
};

/// The rule engine of the dance battle: the loop of turns, their judgement, the skill requests of
/// both sides and every way a battle ends.
class BattleSystem : public BehaviourSingleton<BattleSystem> {
 public:
  static constexpr float battleTimeCon = 20;
  static constexpr float bossBattleTimeCon = 40;
  static constexpr float ReductionTime = 2;

  static BattleFlags& Flags();
  static StageData& stageData();
  static bool IsInBattle() { return Flags().IsInBattle; }
  static bool IsErrorEnd() { return Flags().isErrorEnd; }
  static void SetErrorEnd(bool isErrorEnd) { Flags().isErrorEnd = isErrorEnd; }

  /// Wires the battle's controllers before it starts.
  static void Initialize();
  /// Starts the battle loop.
  static void BootBattle();
  static void PauseBattle();
  static void ResumeBattle();
  static void RetireBattle();
  /// Credits the player with the stage's full score without dancing.
  static void CutBattle();
  /// Stops the clock when a battle exists (it never makes one) and shows the battle error
  /// dialog, whose button finishes the battle. `info` says why; the failed connection by default.
  static void ErrorStop();
  static void ErrorStop(const std::string& info);
  static void PlaySkill(CharaPosition pos);
  static void EnemySkill(CharaPosition pos);

  static bool IsWin();
  static int GetMissionCnt();
  static float GetToMeetingPercentage();
  /// A score gauge is still moving.
  static bool IsWinWait();
  static int GetCharaBattleImage(bool isPlayer, int charaNo);
  static void PlayWait();
  static void SetStageModel(int stageModelId);
  static void SetStageCurtain(int stageSins, int boss);
  static void SetStageTitle(int attribute);

  void OnBattleGaugeMax();
  void OnBattleTimeOver(bool result);
  int GetTurn() const { return turnNum; }

  /// Judgement of one side's turn, public for the rules' tests.
  ScoreGrade GradeJudgment(bool isPlayer);
  DanceTypes CriticalJudgment(bool isPlayer, ScoreGrade grade);
  std::array<float, 4> GetCriticalProbability(bool isPlayer);

  Ref<BattleUI> battleUI;
  Ref<BattleTimer> battleTimer;
  std::array<float, 4> criticalBase = {160, 150, 15, -14};
  std::array<float, 4> criticalTurnBonus = {-15, -10, 10, 15};
  std::array<float, 4> criticalScoreBonus = {0, 5, 20, 40};
  int turnNum = 0;
  bool isStageChangeNow = false;
  int confusionRate = 50;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Step BattleLoop();
  Step Turn(float targetTime, float lastScoreTimePlayer, float lastScoreTimeEnemy);
  void JudgeSide(bool isPlayer);
  void StopOnError();
  Step WaitForPrologueTouch();
  Step StageChange();
  Step StageChangeProcess(int nextSins);
  Step FeverCheck();
  Step FeverProc();
  Step FeverEndWait();
  bool IsFeverChance();
  Step SkillRequest(CharaPosition pos, bool isPlayer);
  bool IsSkillRefused(CharaPosition pos, bool isPlayer);
  void EndScoring();
  void ForceBattleEnd();
  float Remaining() const;

  Coroutine battleLoop;
  Ref<BattleEnemyAI> enemyAI;
  FIELDS(BattleSystem, battleUI, battleTimer)
};

}  // namespace TAVRO::SceneBattle

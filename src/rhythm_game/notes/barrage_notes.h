#pragma once

#include "rhythm_game/character/enemy_character.h"
#include "rhythm_game/notes/notes_object.h"

namespace TAVRO::RhythmGame::Notes {

/// An enemy that runs in and must be tapped a number of times before its window closes.
class BarrageNotes : public NotesObject {
 public:
  struct BarrageNotesParam : NotesInitializeParam {
    Shared<const NotesData> endNotes;
  };

  /// Seconds without a tap after which the enemy recovers from its damage pose.
  static constexpr float interval = 0.5f;

  std::string BreakAnimationKey() const override { return "damage_finish"; }
  void Init(Shared<const NotesInitializeParam> param) override;
  TimingType GetCurrentTiming() override;
  void UpdateTime(float time) override;
  void StartMove(float elapsedTimeOffset) override;
  OnBeatNotesResult OnBeat(const TapStatus& status) override;
  void Move() override;
  Step BreakPerformanceAsync() override;
  bool CheckLane(NotesLaneType /*lane*/) override { return true; }
  void OnChangedPauseGame(bool isPaused) override;
  void AutoPerformance() override;

  /// The end row's count, or the start row's when the end row asks for none.
  int GetTargetBarrageCount() const;

 private:
  BarrageStatus Status() const { return {GetTargetBarrageCount(), barrageCount}; }
  OnBeatNotesResult EndRowResult(OnBeatNotesResult::ResultType type, TimingType timing);

  Ref<Character::EnemyCharacter> enemy;
  Shared<const NotesData> endBarrageNotes;
  bool isStartBarrage = false;
  int barrageCount = 0;
  float barrageTimer = 0;
  bool isBarrage = false;
  float timeResult = 0;
  bool breakFinished = false;
  FIELDS(BarrageNotes, enemy)
};

}  // namespace TAVRO::RhythmGame::Notes

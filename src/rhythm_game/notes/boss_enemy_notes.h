#pragma once

#include "rhythm_game/character/enemy_character.h"
#include "rhythm_game/notes/notes_object.h"
#include "rhythm_game/notes/notes_spawn_root.h"

namespace TAVRO::RhythmGame::Notes {

/// The boss: walks in to its waiting point, throws notes at the lanes, rushes at the runners (a
/// good tap beats it back), makes barrage attacks and walks off. It tells the game everything it
/// does as beat results.
class BossEnemyNotes : public NotesObject {
 public:
  NESTED_ENUM(State, None = 0, NotEntering, Entering, Wait, Attack, RushStart, Rushing, RushEnd,
              BarrageRushStart, BarrageRushing, BarrageRushEnd, Exiting)

  /// An order from the chart.
  struct ChangeStateParam {
    State state = State::None;
    /// The row that orders it: a rush, a barrage's start, an exit, or a thrown note.
    Shared<const NotesData> notesData;
    /// A barrage's end row.
    Shared<const NotesData> notesDataBarrage;
    /// Seconds of lead: the order is carried out at `RequiredTime`.
    float timeRequired = 0;
    OptionalRef<GameObject> target;
    bool isChecked = false;

    float RequiredTime() const { return (notesData ? notesData->time : 0) - timeRequired; }
  };

  struct EnteringEnemyParam : NotesInitializeParam {
    State targetState = State::Entering;
    OptionalRef<Transform> rootEnteringPoint;
    OptionalRef<Transform> rootWaitingPoint;
    OptionalRef<GameObject> rootAttackTargetPoint;
    bool isBigBoss = false;
  };

  /// Frames, at 60 a second, of the wind-up before a rush.
  static constexpr int BossEnemyRushAnimationFrame = 30;
  static constexpr float kWindUpSeconds = BossEnemyRushAnimationFrame / 60.0f;

  Shared<const NotesData> CurrentNotesData() const override;
  void Init(Shared<const NotesInitializeParam> param) override;
  TimingType GetCurrentTiming() override;
  void UpdateTime(float time) override;
  void StartMove(float elapsedTimeOffset) override;
  OnBeatNotesResult OnBeat(const TapStatus& status) override;
  Vec3 CalcPositionMoveStraight(bool XOnly) override;
  bool CheckOutOfScreen(const Ref<Canvas>& uiCanvas) override;
  bool IsOutOfScreen(const Ref<Canvas>& uiCanvas) override;
  bool CheckLane(NotesLaneType /*lane*/) override { return true; }
  bool IsCheckOnBeat() override;
  void OnChangedPauseGame(bool isPaused) override;
  void AutoPerformance() override;

  void SetState(ChangeStateParam param, float offset);
  void ChangeState(State state, float offset = 0);
  void ResetPositionToWaitPoint(bool stopSteps);

  State currentState() const { return currentState_; }
  const Ref<Transform>& RootSpawnNotesTop() const { return rootSpawnNotesTop; }
  const Ref<Transform>& RootSpawnNotesBottom() const { return rootSpawnNotesBottom; }
  const Array<Ref<NotesSpawnRoot>>& NotesSpawnRoots() const { return notesSpawnRoots; }
  OptionalRef<NotesSpawnRoot> GetNotesSpawnRoot(NotesSpawnRoot::RootType type) const;
  const Ref<Character::EnemyCharacter>& Enemy() const { return enemy; }

 private:
  const EnteringEnemyParam& Entering() const;
  int BarrageTarget() const;
  void RunStep(Step step) { runningSteps.push_back(StartCoroutine(std::move(step))); }
  /// Waits until the figure's current animation ends.
  Step WaitForFigure();
  Step RushStartAsync();
  Step BarrageStartAsync();
  Step EndAsync(State endState, bool withDamage);
  void PlaySpawnEffect(const NotesData& row);
  void OnFigureEnded(Character::EnemyCharacter::State state);
  void OnRushEvent();

  Ref<Character::EnemyCharacter> enemy;
  OptionalRef<ParticleSystem> effectSpawnNotesTop;
  OptionalRef<ParticleSystem> effectSpawnNotesBottom;
  OptionalRef<ParticleSystem> effectSpawnBoundNotes;
  Ref<Transform> rootSpawnNotesTop;
  Ref<Transform> rootSpawnNotesBottom;
  Array<Ref<NotesSpawnRoot>> notesSpawnRoots;

  std::vector<Coroutine> runningSteps;
  ChangeStateParam changeStateParam;
  bool hasOrder = false;
  float moveTime = 0;
  int barrageCount = 0;
  float barrageTimer = 0;
  State currentState_ = State::None;
  float autoBarrageTimeResult = 0;
  FIELDS(BossEnemyNotes, enemy, effectSpawnNotesTop, effectSpawnNotesBottom, effectSpawnBoundNotes,
         rootSpawnNotesTop, rootSpawnNotesBottom, notesSpawnRoots)
};

}  // namespace TAVRO::RhythmGame::Notes

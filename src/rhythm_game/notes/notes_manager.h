#pragma once

#include <map>
#include <optional>

#include "core/prelude.h"
#include "rhythm_game/notes/boss_enemy_notes.h"
#include "rhythm_game/notes/notes_object.h"
#include "rhythm_game/notes/notes_spawn_root.h"

namespace engine {
class Canvas;
}

namespace TAVRO::RhythmGame {

namespace UI {
class HitPointMarkUI;
}

/// Turns a chart into the notes that run at the runners, keeps the notes' song clock, spawns each
/// note in time to reach its hit point at its chart time, finds the note a tap is aimed at and
/// hands every judgement to the game through `onBeatAction`. A chart load makes every note, hidden;
/// the play only shows and steps them. A step visits only the notes in play: those whose spawn
/// moment has come, in the order they were made, until they have ended and hidden themselves.
class NotesManager : public Component {
 public:
  /// The loaded chart.
  struct MusicalScore {
    std::vector<Shared<const NotesData>> notesDataList;
    bool isBigBoss = false;
    /// The stage look, which picks the note pictures.
    int stage = 0;
  };

  static constexpr float InitMoveDistancePerSeconds = 810.0f;
  static constexpr float InitPendulumNotesMoveDistance = 1120.0f;
  static constexpr float AutoPerformanceBarrageInterval = 0.05f;
  static constexpr float DefaultTimeRequiredToHitPoint = 1.25f;
  /// The judgement windows in milliseconds, at speed factor 1.
  static const std::map<TimingType, float>& BaseTimingRanges();

  /// Seconds a straight top-lane note of speed factor 1 takes to its hit point.
  static float TimeRequiredToHitPoint();
  /// Units per second of a note of speed factor 1.
  static float MoveDistancePerSeconds();
  /// The windows in use, by timing; every chart load rebuilds them from the base windows.
  static const std::map<TimingType, float>& TimingRanges();
  /// Puts the shared note speed and windows back as they are at start.
  static void ResetStatics();

  Action<OnBeatNotesResult&> onBeatAction;

  /// Also has the play's effects make, hidden, the judgement marks the chart can show at once.
  void LoadMusicScore(const MusicScoreSO& scoreSO, int stage,
                      const std::vector<NotesAttribute>& attributes);
  /// The most notes of the loaded chart whose judgement shows a mark that reach their hit point
  /// within `seconds` of one another (in a half-open span of that length).
  int MostMarkedNotesWithin(float seconds) const;
  /// Advances the notes' clock by `time` seconds: spawns, moves and judges notes, carries out at
  /// most one boss order and reports at most one runner change.
  void UpdateTime(float time);
  /// Judges a tap on the nearest note of its lane; without one the result is None.
  void CheckHitNotes(const TapStatus& status);
  /// The earliest moment a note must spawn; negative when one must start before the music.
  float GetFirstTimeNotes() const;
  /// No runner change left, every note done, and the boss done with its orders and waiting.
  bool IsEnded() const;
  bool IsBigBoss() const { return musicalScore.isBigBoss; }
  void SetAutoPerformanceFlg(bool flg);
  void SetEnableNotesTimingDebug(bool enable);
  void UpdateGamePauseStatus(bool isPaused);
  /// Sends the boss off, unless it is already done.
  void ExitBossEnemy();
  /// Sets the straight travel time and the note speed that follows from it.
  void SetMoveNotesTime(float time);
  float CalcMoveRequiredTime(const Ref<Transform>& start, const Ref<Transform>& end,
                             const NotesData& data) const;

  float timer() const { return timer_; }
  bool autoPerformance() const { return autoPerformance_; }
  /// Every note of the loaded chart that found its template, in the order they were made.
  const std::vector<Ref<Notes::NotesObject>>& NotesList() const { return notesList; }
  /// How many notes a step visits: those come due and not yet ended and hidden.
  size_t NotesInPlayCount() const { return notesInPlay.size(); }
  const MusicalScore& musicalScoreData() const { return musicalScore; }
  const OptionalRef<Notes::BossEnemyNotes>& BossEnemy() const { return bossEnemy; }

 protected:
  void Awake() override;

 private:
  /// The queues that pair starts with their ends while the notes are made.
  struct PairQueues;
  OptionalRef<Notes::NotesObject> GetNotesPrefab(const NotesData& data, int stage,
                                                 bool bigBoss) const;
  OptionalRef<Notes::NotesSpawnRoot> GetSpawnRoot(const NotesData& data) const;
  OptionalRef<Transform> GetMoveTargetObject(const NotesData& data) const;
  /// The horizontal distance between two points, in the units of the field the notes cross.
  float FieldDistanceX(const Transform& from, const Transform& to) const;
  OptionalRef<Notes::NotesObject> GetMostRecentNotes(NotesLaneType lane) const;
  void CreateNotesList();
  void CreateRow(const Shared<const NotesData>& data, PairQueues& queues);
  OptionalRef<Transform> SpawnPointOf(const NotesData& data,
                                      const OptionalRef<Notes::NotesSpawnRoot>& path) const;
  /// Makes the row's note, hidden, from its template under its spawn point, set up with
  /// `param`. Gives the note made, if any.
  OptionalRef<Notes::NotesObject> CreateNote(
      const NotesData& pictureRow, Shared<Notes::NotesObject::NotesInitializeParam> param);
  /// The layer under `parent` that holds the shadows of its notes, made the first time.
  Ref<Transform> ShadowLayerOf(const Ref<Transform>& parent);
  void DropShadowLayers();
  /// Orders the notes by spawn moment, so that a step need look no further than the next one due.
  void PlanSpawns();
  /// Lets into play the notes whose spawn moment is near.
  void AdmitDueNotes();
  /// Steps every note in play, starting those that have come due, in the order they were made.
  void StepNotes(float time);
  /// Asks for what the notes after the `stepped`th will read, while it is stepped.
  void FetchNotesAhead(size_t stepped) const;
  void StepNote(const Ref<Notes::NotesObject>& note, float time);
  void DestroyNotes();
  /// Fills the parts of a set-up record that every note shares, from the row that places it.
  void FillParam(Notes::NotesObject::NotesInitializeParam& param, const NotesData& placingRow,
                 const Shared<const NotesData>& row) const;
  void AddBossOrder(Notes::BossEnemyNotes::State state, const Shared<const NotesData>& row,
                    const Shared<const NotesData>& barrageEnd, float timeRequired);
  void Forward(OnBeatNotesResult& result);
  void SpawnWaiting(const Ref<Notes::NotesObject>& note);
  void RunBossOrder();
  void RunRunnerChange();

  Array<Ref<Notes::NotesObject>> notesPrefabList;
  OptionalRef<Canvas> canvas;
  Ref<UI::HitPointMarkUI> hitPointTop;
  Ref<UI::HitPointMarkUI> hitPointBottom;
  Array<Ref<Notes::NotesSpawnRoot>> notesSpawnRoots;
  OptionalRef<Notes::BossSpawnRoot> bossSpawnRoot;

  MusicalScore musicalScore;
  std::vector<Ref<Notes::NotesObject>> notesList;
  /// Positions in `notesList`, ascending, of the notes in play.
  std::vector<uint32_t> notesInPlay;
  /// The notes not yet in play, by spawn moment: the moment and the position in `notesList`.
  std::vector<std::pair<float, uint32_t>> spawnOrder;
  size_t nextSpawn = 0;
  /// Each notes' parent with its shadow layer.
  std::vector<std::pair<Ref<Transform>, Ref<Transform>>> shadowLayers;
  OptionalRef<Notes::BossEnemyNotes> bossEnemy;
  std::vector<Notes::BossEnemyNotes::ChangeStateParam> changeBossEnemyStateParams;
  std::vector<Shared<const NotesData>> changePlayerCharacterParams;
  float timer_ = 0;
  bool autoPerformance_ = false;
  FIELDS(NotesManager, notesPrefabList, canvas, hitPointTop, hitPointBottom, notesSpawnRoots,
         bossSpawnRoot)
};

}  // namespace TAVRO::RhythmGame

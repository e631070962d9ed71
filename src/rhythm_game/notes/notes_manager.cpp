/*
 * Turns a chart into notes and runs them against one clock. Loading reads each row's two lanes,
 * pairs the rows that open and close something, and creates the notes hidden, while boss moves and
 * runner changes become dated orders instead. Each UpdateTime then advances the clock, admits
 * notes whose spawn moment has come, steps those in play, and carries out due orders. Taps go to
 * the nearest note in play, and results from either way reach the game through onBeatAction. Notes
 * are known by their index in notesList, which notesInPlay and spawnOrder share, so those three
 * are rebuilt together.
 */
#include "rhythm_game/notes/notes_manager.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/base/prefetch.h"
#include "engine/ui/graphics/canvas.h"
#include "rhythm_game/effects/effect_ui_manager.h"
#include "rhythm_game/notes/barrage_notes.h"
#include "rhythm_game/notes/long_tap_notes.h"
#include "rhythm_game/notes/notes_picture_names.h"
#include "rhythm_game/ui/hit_point_mark_ui.h"

namespace TAVRO::RhythmGame {

COMPONENT(NotesManager)

using Notes::BossEnemyNotes;
using Notes::NotesObject;
using Notes::NotesSpawnRoot;
using RootType = NotesSpawnRoot::RootType;
using ResultType = OnBeatNotesResult::ResultType;

namespace {

constexpr float kMillisecondsToSeconds = 0.001f;
/// A tap looks for its note within this many seconds of the clock.
constexpr float kFarthestNote = 9999;
/// A surprise note without a speed of its own runs at twice the normal speed.
constexpr float kSurpriseDefaultSpeed = 2.0f;
// Turns a percentage into a factor: an option of 150 means 1.5 times the speed.
constexpr float kPercent = 0.01f;
/// A note enters play this long before its spawn moment. Its own test still decides when it
/// spawns, so the rounding of the moment in the spawn order never makes one late.
constexpr float kAdmitAhead = 0.01f;

/// Whether judging a note of this kind can show a judgement mark: the boss's comings and goings,
/// runner changes, healing and points show none.
bool ShowsTimingMark(NotesType kind) {
  return !IsAny(kind, {NotesType::None, NotesType::BossEntering, NotesType::BossEnemyEntering,
                       NotesType::BossExiting, NotesType::BossEnemyExiting,
                       NotesType::ChangePlayerCharacter_Old, NotesType::ChangePlayerCharacter,
                       NotesType::Healing, NotesType::HealingNotes, NotesType::ScoreUp,
                       NotesType::ScoreUpNotes});
}

// A note due at 12 s with 2 s of travel spawns at 10 s. For a hold not yet pressed the row is its
// start row.
float SpawnMomentOf(const Notes::NotesObject& note) {
  return note.CurrentNotesData()->time - note.MoveRequiredTime();
}

/// What the notes share: their speed and the judgement windows.
struct NotesStatics {
  // Held outside the manager object because the static getters and the notes read them without an
  // instance. ResetStatics puts these initial values back.
  float timeRequiredToHitPoint = NotesManager::DefaultTimeRequiredToHitPoint;
  float moveDistancePerSeconds = NotesManager::InitMoveDistancePerSeconds;
  std::map<TimingType, float> timingRanges = NotesManager::BaseTimingRanges();
};

NotesStatics& Statics() { return Global<NotesStatics>(); }

// For rows in the encoding that names a kind; rows in the other encoding bring their move type in
// a cell of their own. A kind not listed here runs straight.
MoveType MoveTypeOfKind(NotesType kind) {
  if (IsAny(kind, {NotesType::SizeSNotesMoveCurveUp, NotesType::SizeMNotesMoveCurveUp,
                   NotesType::BossEnemyMoveCurveUpNotes}))
    return MoveType::ReverseCurve;
  if (IsAny(kind, {NotesType::SizeSNotesMoveCurveDown, NotesType::SizeMNotesMoveCurveDown,
                   NotesType::BossEnemyMoveCurveDownNotes}))
    return MoveType::Curve;
  if (IsAny(kind, {NotesType::SizeSNotesMoveBound, NotesType::SizeMNotesMoveBound,
                   NotesType::BossEnemyMoveBoundNotes}))
    return MoveType::Bound;
  return MoveType::Straight;
}

/// Selector 1 is the stage's first attribute, 2 its second (the first when there is no second).
NotesAttribute AttributeOf(int selector, const std::vector<NotesAttribute>& attributes) {
  if (attributes.empty() || (selector != 1 && selector != 2)) return NotesAttribute::None;
  // A second attribute of None counts as no second one, so selector 2 then falls back to the
  // first. A selector other than 1 or 2, or an empty list, has already given None.
  if (selector == 2 && attributes.size() >= 2 && attributes[1] != NotesAttribute::None)
    return attributes[1];
  return attributes[0];
}

/// One lane of a chart row, in whichever of the two encodings it is written.
struct LaneCells {
  // LoadMusicScore fills these fields by position, several of them plain ints, so a changed order
  // here must be matched in both of its lists.
  NotesType kind;
  int option;
  int kindAttribute;
  int legacyCode;
  int moveType;
  int pictureId;
  float speed;
  int legacyAttribute;
  MusicScoreSO::VelocityNotesType velocity;
};

// Reads one lane of a row. A named kind wins over the legacy code when both are written, and a
// lane with neither gives null, which the caller skips. Fields that an encoding does not set keep
// the defaults of NotesData.
Shared<const NotesData> ReadLane(const LaneCells& cells, NotesLaneType lane, int msec,
                                 int rowBarrageCount,
                                 const std::vector<NotesAttribute>& attributes) {
  auto data = MakeShared<NotesData>();
  data->lane = lane;
  data->time = static_cast<float>(msec) * kMillisecondsToSeconds;
  if (cells.kind != NotesType::None) {
    const NotesType kind = cells.kind;
    data->notesType = kind;
    data->moveType = MoveTypeOfKind(kind);
    if (kind == NotesType::SupriseNotes) {
      data->speed =
          cells.option == 0 ? kSurpriseDefaultSpeed : static_cast<float>(cells.option) * kPercent;
    }
    // In this encoding the option cell means something different for each kind: a speed for a
    // surprise note, a number of hits for a barrage. The row's own barrage count is read for
    // legacy rows alone.
    if (IsAny(kind, {NotesType::BarrageNotesStart, NotesType::BarrageNotesEnd,
                     NotesType::BossEnemyBarrageAttackStart, NotesType::BossEnemyBarrageAttackEnd}))
      data->barrageCount = cells.option;
    data->attribute = AttributeOf(cells.kindAttribute, attributes);
    return data;
  }
  if (cells.legacyCode == 0) return nullptr;
  data->id = cells.pictureId;
  data->notesType = static_cast<NotesType>(cells.legacyCode);
  data->speed = cells.speed;
  data->moveType = static_cast<MoveType>(cells.moveType);
  data->barrageCount = rowBarrageCount;
  data->velocity = cells.velocity;
  data->attribute = AttributeOf(cells.legacyAttribute, attributes);
  return data;
}

}  // namespace

// Opening rows that wait for their closing row, and combo points that wait for a hold to claim
// them. The queues live for one pass over the chart, so what is still unmatched at its end creates
// nothing.
struct NotesManager::PairQueues {
  std::deque<Shared<const NotesData>> longTapStarts;
  std::deque<Shared<const NotesData>> comboPoints;
  std::deque<Shared<const NotesData>> barrageStarts;
  std::deque<Shared<const NotesData>> bossBarrageStarts;
};

// Half-widths in milliseconds around the hit moment. LongTapNotes reads the Miss entry differently
// from the others, as how late a note may be before it is lost.
const std::map<TimingType, float>& NotesManager::BaseTimingRanges() {
  static const std::map<TimingType, float> kRanges = {{TimingType::Perfect, 60.0f},
                                                      {TimingType::Great, 130.0f},
                                                      {TimingType::Nice, 150.0f},
                                                      {TimingType::Miss, 151.0f}};
  return kRanges;
}

float NotesManager::TimeRequiredToHitPoint() { return Statics().timeRequiredToHitPoint; }
float NotesManager::MoveDistancePerSeconds() { return Statics().moveDistancePerSeconds; }
const std::map<TimingType, float>& NotesManager::TimingRanges() { return Statics().timingRanges; }
void NotesManager::ResetStatics() { Statics() = {}; }

void NotesManager::Awake() {
  // A play never inherits the note speed of the one before.
  ResetStatics();
  // Must follow the reset, which would otherwise wipe the speed measured here.
  SetMoveNotesTime(DefaultTimeRequiredToHitPoint);
}

// Derives the common speed from the first straight path to the top lane: 1200 units in 1.5 s give
// 800 a second. Without such a path the former speed stays. The time must not be zero. Notes
// already created keep the travel time that FillParam gave them, so a new speed has to be set
// before the chart is loaded.
void NotesManager::SetMoveNotesTime(float time) {
  Statics().timeRequiredToHitPoint = time;
  for (const Ref<NotesSpawnRoot>& root : notesSpawnRoots) {
    if (root->Type() != RootType::StraightLineToTopLane) continue;
    Statics().moveDistancePerSeconds =
        FieldDistanceX(*root->StartRoot(), *hitPointTop->transform()) / time;
    return;
  }
}

float NotesManager::FieldDistanceX(const Transform& from, const Transform& to) const {
  // Measured across the field the notes cross, never in the space of a hit mark, which swells
  // and shrinks with its pulse and would make each chart's notes as fast as the moment it loaded.
  const Transform& field = *transform();
  return std::abs(field.InverseTransformPoint(to.position()).x -
                  field.InverseTransformPoint(from.position()).x);
}

// All paths share one speed, so a shorter path takes less time: 600 units at 800 a second take
// 0.75 s. A pendulum has a fixed distance instead, since its place comes from its animation. A
// missing end gives 0, and a row's own speed factor is not part of this figure.
float NotesManager::CalcMoveRequiredTime(const Ref<Transform>& start, const Ref<Transform>& end,
                                         const NotesData& data) const {
  if (!start || !end) return 0;
  if (data.moveType == MoveType::Pendulum)
    return InitPendulumNotesMoveDistance / MoveDistancePerSeconds();
  return FieldDistanceX(*start, *end) / MoveDistancePerSeconds();
}

void NotesManager::LoadMusicScore(const MusicScoreSO& scoreSO, int stage,
                                  const std::vector<NotesAttribute>& attributes) {
  timer_ = 0;
  musicalScore.notesDataList.clear();
  musicalScore.isBigBoss = scoreSO.IsBigBoss();
  musicalScore.stage = stage;
  for (const MusicScoreSO::Param& row : scoreSO.paramList) {
    const LaneCells top{
        row.topLaneNotes,      row.topLaneNotesOption,   row.topLaneNotesAttributeType,
        row.topLaneNotesType,  row.topLaneNotesMoveType, row.topLaneNotesPrefabID,
        row.topLaneNotesSpeed, row.topLaneNotesAttrbute, row.topLaneNotesVelocity};
    const LaneCells bottom{
        row.bottomLaneNotes,      row.bottomLaneNotesOption,    row.bottomLaneNotesAttributeType,
        row.bottomLaneNotesType,  row.bottomLaneNotesMoveType,  row.bottomLaneNotesPrefabID,
        row.bottomLaneNotesSpeed, row.bottomLaneNotesAttribute, row.bottomLaneNotesVelocity};
    // Top comes before bottom within a row. That order is kept in notesList, and it decides which
    // note is stepped first and which one wins a tie for a tap.
    for (const auto& [cells, lane] :
         {std::pair{top, NotesLaneType::Top}, std::pair{bottom, NotesLaneType::Bottom}}) {
      if (auto data = ReadLane(cells, lane, row.msec, row.barrageCount, attributes))
        musicalScore.notesDataList.push_back(std::move(data));
    }
  }
  // Uses the shared speed as it stands now to work out travel times, and sets the clock to its
  // starting value, replacing the zero above.
  CreateNotesList();
  // A load puts the judgement windows back to their base widths, whatever they were changed to
  // before.
  Statics().timingRanges = BaseTimingRanges();
  // Making a mark costs a frame more than showing one: a dense chart would make hundreds in its
  // first second of judgements, a dozen a frame.
  if (EffectUIManager::IsInstance()) EffectUIManager::Instance()->PrepareTimingEffects(*this);
}

// Finds the most crowded stretch of the chart with a window slid over the sorted times. For times
// 0, 0.4, 1.0 and 1.2 and a length of 1 s, the last three fit together and the answer is 3.
int NotesManager::MostMarkedNotesWithin(float seconds) const {
  // Also turns away a value that is not a number. With a length of zero the inner loop would push
  // the window's start past its end and out of the list.
  if (!(seconds > 0)) return 0;
  std::vector<float> times;
  times.reserve(musicalScore.notesDataList.size());
  for (const Shared<const NotesData>& data : musicalScore.notesDataList) {
    if (ShowsTimingMark(data->notesType)) times.push_back(data->time);
  }
  // The chart's order is not relied on; the sliding window needs rising times.
  std::ranges::sort(times);
  size_t most = 0;
  for (size_t first = 0, last = 0; last < times.size(); ++last) {
    while (times[last] - times[first] >= seconds) ++first;
    most = std::max(most, last - first + 1);
  }
  return static_cast<int>(most);
}

// Prefabs are found by the name of their object, which must equal the picture name built from the
// row, the stage and the boss size. With no match the answer is null and the row gets no note.
OptionalRef<NotesObject> NotesManager::GetNotesPrefab(const NotesData& data, int stage,
                                                      bool bigBoss) const {
  if (data.notesType == NotesType::None) return nullptr;
  const std::string name = Notes::NotesPictureName(data, stage, bigBoss);
  const bool bossOnly =
      IsAny(data.notesType, {NotesType::BossEntering, NotesType::BossEnemyEntering});
  for (const Ref<NotesObject>& prefab : notesPrefabList) {
    if (prefab->gameObject()->name != name) continue;
    // A prefab with the right name but without the boss component is passed over, so that an
    // entering row yields a real boss or nothing.
    if (bossOnly && !prefab.As<BossEnemyNotes>()) continue;
    return prefab;
  }
  return nullptr;
}

// The choice depends on whether a boss exists at this moment. While the chart is being built, that
// means an entering row has come earlier in it and found its prefab.
OptionalRef<NotesSpawnRoot> NotesManager::GetSpawnRoot(const NotesData& data) const {
  const Notes::PathChoice choice = Notes::SpawnRootTypeOf(data, static_cast<bool>(bossEnemy));
  if (choice.type == RootType::None) return nullptr;
  if (choice.bossPath) return bossEnemy->GetNotesSpawnRoot(choice.type);
  for (const Ref<NotesSpawnRoot>& root : notesSpawnRoots) {
    if (root->Type() == choice.type) return root;
  }
  return nullptr;
}

// Gives the point a row's note heads for. Besides being the target, it settles the travel time: a
// row without one is given a travel time of 0 by FillParam.
OptionalRef<Transform> NotesManager::GetMoveTargetObject(const NotesData& data) const {
  const NotesType kind = data.notesType;
  if (kind == NotesType::None) return nullptr;
  if (IsAny(kind, {NotesType::BossEntering, NotesType::BossEnemyEntering}))
    return bossSpawnRoot ? bossSpawnRoot->WaitPoint() : nullptr;
  // These belong to both lanes or to the boss, so the lane written in the row is ignored and the
  // top hit point serves for them all.
  if (IsAny(kind, {NotesType::BeginBarrage, NotesType::EndBarrage, NotesType::MultiTap,
                   NotesType::BossAttackRush, NotesType::BeginBossAttackBarrage,
                   NotesType::EndBossAttackBarrage, NotesType::MultiTapNotes,
                   NotesType::BarrageNotesStart, NotesType::BarrageNotesEnd,
                   NotesType::BossEnemyRushAttack, NotesType::BossEnemyBarrageAttackStart,
                   NotesType::BossEnemyBarrageAttackEnd}))
    return hitPointTop->HitPoint();
  switch (data.lane) {
    case NotesLaneType::Top:
      return hitPointTop->HitPoint();
    case NotesLaneType::Bottom:
      return hitPointBottom->HitPoint();
    case NotesLaneType::Middle:
      return nullptr;
  }
  return nullptr;
}

// A path's own start comes first. The kinds below are the boss's, which can do without a path: it
// enters from its start point, rushes from its waiting point and throws from its top or bottom
// throwing point. Null means there is no place to measure from, which makes the travel time 0.
OptionalRef<Transform> NotesManager::SpawnPointOf(const NotesData& data,
                                                  const OptionalRef<NotesSpawnRoot>& path) const {
  if (path) return path->StartRoot();
  const NotesType kind = data.notesType;
  if (IsAny(kind, {NotesType::BossEntering, NotesType::BossEnemyEntering}))
    return bossSpawnRoot ? bossSpawnRoot->StartPoint() : nullptr;
  if (IsAny(kind, {NotesType::BossAttackRush, NotesType::BeginBossAttackBarrage,
                   NotesType::EndBossAttackBarrage, NotesType::BossEnemyRushAttack,
                   NotesType::BossEnemyBarrageAttackStart, NotesType::BossEnemyBarrageAttackEnd}))
    return bossSpawnRoot ? bossSpawnRoot->WaitPoint() : nullptr;
  if (IsAny(kind, {NotesType::BossNormal, NotesType::BossEnemyMoveStraightNotes}) && bossEnemy) {
    return data.lane == NotesLaneType::Top ? bossEnemy->RootSpawnNotesTop()
                                           : bossEnemy->RootSpawnNotesBottom();
  }
  return nullptr;
}

// For a paired note the two rows differ: the closing row picks path, target and speed factor,
// while the opening row is the one the note is timed and judged by. For a single note both are the
// same row.
void NotesManager::FillParam(NotesObject::NotesInitializeParam& param, const NotesData& placingRow,
                             const Shared<const NotesData>& row) const {
  const OptionalRef<NotesSpawnRoot> path = GetSpawnRoot(placingRow);
  const OptionalRef<Transform> target = GetMoveTargetObject(placingRow);
  const OptionalRef<Transform> spawn = SpawnPointOf(placingRow, path);
  param.notesData = row;
  param.root = path;
  param.targetPoint = target ? target->gameObject() : nullptr;
  param.timeRequired = target ? CalcMoveRequiredTime(spawn, target, placingRow) : 0;
  param.timeMagnification = placingRow.speed;
  // Notes are bound to Forward and not to the game's handler itself, so a handler set after the
  // chart was loaded still receives their results.
  param.action = {const_cast<NotesManager*>(this), &NotesManager::Forward};
}

OptionalRef<NotesObject> NotesManager::CreateNote(const NotesData& pictureRow,
                                                  Shared<NotesObject::NotesInitializeParam> param) {
  const OptionalRef<NotesObject> prefab =
      GetNotesPrefab(pictureRow, musicalScore.stage, musicalScore.isBigBoss);
  if (!prefab) return nullptr;
  const OptionalRef<Transform> spawn = SpawnPointOf(pictureRow, GetSpawnRoot(pictureRow));
  // A UI note must stay under the note layer's canvas to be drawn: with no spawn point it goes
  // under the manager.
  const Ref<Transform> parent = spawn ? Ref<Transform>(spawn) : transform();
  // The layer is made before the parent's first note, so that it draws before them.
  const Ref<Transform> shadows = ShadowLayerOf(parent);
  // Every note is made with the chart, hidden until it spawns, so that the play makes none.
  const Ref<NotesObject> note = Instantiate(prefab, parent);
  note->Init(std::move(param));
  // Gives a newly made note the current setting, since SetAutoPerformanceFlg reaches just the
  // notes that exist when it is called.
  note->SetAutoPerformance(autoPerformance_);
  note->LiftShadowTo(shadows);
  // The position in this list is the note's identity in notesInPlay and spawnOrder, so entries
  // must not be moved or removed one by one.
  notesList.push_back(note);
  return note;
}

void NotesManager::DropShadowLayers() {
  for (const auto& [owner, layer] : shadowLayers) {
    // A layer hangs under a parent that may have been destroyed already and taken the layer with
    // it.
    if (layer) Destroy(layer->gameObject());
  }
  shadowLayers.clear();
}

// Keeps one layer for each parent and makes it on first use. An entry whose layer is gone is
// skipped, and a new one is made.
Ref<Transform> NotesManager::ShadowLayerOf(const Ref<Transform>& parent) {
  for (const auto& [owner, layer] : shadowLayers) {
    if (owner == parent && layer) return layer;
  }
  // It fills its parent about the same pivot, so a place in the parent is the same place in it. It
  // draws the shadows, all of one picture, as one batch before the notes.
  const Ref<Transform> layer = GameObject::Create("NoteShadows", parent)->transform();
  layer->anchorMin = Vec2(0);
  layer->anchorMax = Vec2(1);
  layer->pivot = parent->pivot;
  shadowLayers.emplace_back(parent, layer);
  return layer;
}

// Files an order to be carried out later. It falls due timeRequired seconds before its row's time,
// and RunBossOrder hands it over. The target is the top hit point, whichever lane the row names.
void NotesManager::AddBossOrder(BossEnemyNotes::State state, const Shared<const NotesData>& row,
                                const Shared<const NotesData>& barrageEnd, float timeRequired) {
  BossEnemyNotes::ChangeStateParam order;
  order.state = state;
  order.notesData = row;
  order.notesDataBarrage = barrageEnd;
  order.timeRequired = timeRequired;
  order.target = hitPointTop->HitPoint()->gameObject();
  changeBossEnemyStateParams.push_back(std::move(order));
}

// Empties the index lists along with the notes. Left behind, their indices would point at notes of
// the next chart.
void NotesManager::DestroyNotes() {
  for (const Ref<NotesObject>& note : notesList) {
    if (note) Destroy(note->gameObject());
  }
  DropShadowLayers();
  notesList.clear();
  notesInPlay.clear();
  spawnOrder.clear();
  nextSpawn = 0;
}

void NotesManager::CreateNotesList() {
  DestroyNotes();
  changeBossEnemyStateParams.clear();
  changePlayerCharacterParams.clear();
  // Cleared before the rows are read, so that the paths of rows ahead of the new entrance are not
  // chosen by the boss of the former chart.
  bossEnemy = nullptr;
  PairQueues queues;
  // Rows must be read in chart order: a closing row looks for openers already queued, and a thrown
  // note needs a boss already made.
  for (const Shared<const NotesData>& data : musicalScore.notesDataList) CreateRow(data, queues);
  PlanSpawns();
  // Starts the clock early enough for the first note to travel its whole way. A note due at 1 s
  // with 3 s of travel starts it at -2; when the first spawn lies after zero, it starts at 0.
  timer_ = std::min(0.0f, GetFirstTimeNotes());
}

void NotesManager::PlanSpawns() {
  for (uint32_t i = 0; i < notesList.size(); ++i) {
    // The boss's orders may change the row it reads before it spawns: it is in play throughout.
    if (notesList[i] == bossEnemy) {
      notesInPlay.push_back(i);
    } else {
      spawnOrder.emplace_back(SpawnMomentOf(*notesList[i]), i);
    }
  }
  // Stable, so notes that spawn at the same moment stay in chart order.
  std::ranges::stable_sort(spawnOrder, {}, &std::pair<float, uint32_t>::first);
}

void NotesManager::CreateRow(const Shared<const NotesData>& data, PairQueues& queues) {
  const NotesType kind = data->notesType;
  // Seconds a note placed by this row would need to its target, or 0 without one. The boss orders
  // below use it for their lead.
  const auto travelTime = [&](const NotesData& row) {
    const OptionalRef<Transform> target = GetMoveTargetObject(row);
    return target ? CalcMoveRequiredTime(SpawnPointOf(row, GetSpawnRoot(row)), target, row) : 0;
  };
  const float windUpLead = BossEnemyNotes::kWindUpSeconds;
  if (IsAny(kind, {NotesType::BeginLongTap, NotesType::LongTapNotesStart})) {
    queues.longTapStarts.push_back(data);
  } else if (IsAny(kind, {NotesType::EndLongTap, NotesType::LongTapNotesEnd})) {
    // The oldest waiting start on the same lane is taken, so holds on the two lanes may overlap.
    // An end without a start is dropped.
    const auto start = std::ranges::find_if(
        queues.longTapStarts, [&](const auto& queued) { return queued->lane == data->lane; });
    if (start == queues.longTapStarts.end()) return;
    const Shared<const NotesData> startRow = *start;
    queues.longTapStarts.erase(start);
    auto param = MakeShared<Notes::LongTapNotes::LongTapNotesParam>();
    param->endNotes = data;
    // The points strictly inside the hold, on its lane, belong to it.
    std::erase_if(queues.comboPoints, [&](const Shared<const NotesData>& point) {
      const bool inside =
          point->lane == data->lane && point->time > startRow->time && point->time < data->time;
      if (inside) param->comboUpNotesList.push_back(point);
      return inside;
    });
    FillParam(*param, *data, startRow);
    CreateNote(*data, param);
  } else if (IsAny(kind, {NotesType::ComboUp, NotesType::ComboUpNotes})) {
    queues.comboPoints.push_back(data);
  } else if (IsAny(kind, {NotesType::BeginBarrage, NotesType::BarrageNotesStart})) {
    queues.barrageStarts.push_back(data);
  } else if (IsAny(kind, {NotesType::EndBarrage, NotesType::BarrageNotesEnd})) {
    if (queues.barrageStarts.empty()) return;
    // Barrages pair first in, first out, without regard to the lane.
    const Shared<const NotesData> startRow = queues.barrageStarts.front();
    queues.barrageStarts.pop_front();
    auto param = MakeShared<Notes::BarrageNotes::BarrageNotesParam>();
    param->endNotes = data;
    FillParam(*param, *data, startRow);
    CreateNote(*data, param);
  } else if (IsAny(kind, {NotesType::BossEntering, NotesType::BossEnemyEntering})) {
    auto param = MakeShared<BossEnemyNotes::EnteringEnemyParam>();
    FillParam(*param, *data, data);
    param->targetState = BossEnemyNotes::State::Entering;
    param->rootEnteringPoint = bossSpawnRoot ? bossSpawnRoot->StartPoint() : nullptr;
    param->rootWaitingPoint = bossSpawnRoot ? bossSpawnRoot->WaitPoint() : nullptr;
    param->rootAttackTargetPoint = hitPointTop->HitPoint()->gameObject();
    param->isBigBoss = musicalScore.isBigBoss;
    const OptionalRef<NotesObject> created = CreateNote(*data, param);
    // Set while the chart is still being read, because the rows after this one ask for the boss
    // when they choose paths and when they decide whether to create thrown notes.
    bossEnemy = created ? created.As<BossEnemyNotes>() : nullptr;
    if (bossEnemy && bossSpawnRoot) {
      // The boss's throwing points and paths stay where it waits.
      const Ref<Transform>& wait = bossSpawnRoot->WaitPoint();
      // Moves a point from the boss to the waiting point with its local offset unchanged. Done
      // before any thrown note is created, since those measure their travel from these places.
      const auto keepLocal = [&](const Ref<Transform>& moved) {
        const Vec3 local = moved->localPosition();
        moved->SetParent(wait, false);
        moved->SetLocalPosition(local);
      };
      keepLocal(bossEnemy->RootSpawnNotesTop());
      keepLocal(bossEnemy->RootSpawnNotesBottom());
      for (const Ref<NotesSpawnRoot>& root : bossEnemy->NotesSpawnRoots())
        keepLocal(root->transform());
    }
  } else if (IsAny(kind,
                   {NotesType::BossNormal, NotesType::BossEnemyMoveStraightNotes,
                    NotesType::BossEnemyMoveCurveUpNotes, NotesType::BossEnemyMoveCurveDownNotes,
                    NotesType::BossEnemyMoveBoundNotes})) {
    // Thrown notes need their thrower: without a boss made earlier in the chart they are left out.
    if (!bossEnemy) return;
    auto param = MakeShared<NotesObject::NotesInitializeParam>();
    FillParam(*param, *data, data);
    CreateNote(*data, param);
  } else if (IsAny(kind, {NotesType::BossAttackRush, NotesType::BossEnemyRushAttack})) {
    // The lead is the wind-up of 30 frames, 0.5 s, plus half a normal travel for the dash. With a
    // travel of 2 s that is 1.5 s, so a rush due at 20 s is ordered at 18.5 s.
    AddBossOrder(BossEnemyNotes::State::RushStart, data, nullptr,
                 windUpLead + 0.5f * travelTime(*data));
  } else if (IsAny(kind,
                   {NotesType::BeginBossAttackBarrage, NotesType::BossEnemyBarrageAttackStart})) {
    queues.bossBarrageStarts.push_back(data);
  } else if (IsAny(kind, {NotesType::EndBossAttackBarrage, NotesType::BossEnemyBarrageAttackEnd})) {
    if (queues.bossBarrageStarts.empty()) return;
    const Shared<const NotesData> startRow = queues.bossBarrageStarts.front();
    queues.bossBarrageStarts.pop_front();
    // The order is timed by the opening row and carries the closing row along, which tells the
    // boss where the barrage ends.
    AddBossOrder(BossEnemyNotes::State::BarrageRushStart, startRow, data,
                 windUpLead + 0.5f * travelTime(*data));
  } else if (IsAny(kind, {NotesType::BossExiting, NotesType::BossEnemyExiting})) {
    AddBossOrder(BossEnemyNotes::State::Exiting, data, nullptr, 0);
  } else if (IsAny(kind,
                   {NotesType::ChangePlayerCharacter_Old, NotesType::ChangePlayerCharacter})) {
    changePlayerCharacterParams.push_back(data);
  } else {
    auto param = MakeShared<NotesObject::NotesInitializeParam>();
    FillParam(*param, *data, data);
    CreateNote(*data, param);
  }
}

void NotesManager::Forward(OnBeatNotesResult& result) {
  if (onBeatAction) onBeatAction(result);
}

// The earliest spawn moment of the notes, the boss included. It may be negative. Without notes the
// answer is 0, since the search's starting value would otherwise come back as a time.
float NotesManager::GetFirstTimeNotes() const {
  if (notesList.empty()) return 0;
  float first = std::numeric_limits<float>::max();
  for (const Ref<NotesObject>& note : notesList) first = std::min(first, SpawnMomentOf(*note));
  return first;
}

// Shows a waiting note once its travel has to begin. Steps rarely fall on that exact moment, so
// the lateness is passed on: due at 12 s with 2 s of travel and the clock at 10.03 s, the note
// starts 0.03 s along its way.
void NotesManager::SpawnWaiting(const Ref<NotesObject>& note) {
  const float due = note->CurrentNotesData()->time;
  const float required = note->MoveRequiredTime();
  if (due > timer_ + required) return;
  note->gameObject()->SetActive(true);
  note->StartMove(std::max(0.0f, timer_ + required - due));
  note->FollowShadow();
  // The boss makes its throwing move as the note appears. This order goes straight to SetState, so
  // it is not among the orders that IsEnded waits for.
  if (note->CurrentNotesData()->notesType == NotesType::BossNormal && bossEnemy) {
    BossEnemyNotes::ChangeStateParam attack;
    attack.state = BossEnemyNotes::State::Attack;
    attack.notesData = note->CurrentNotesData();
    bossEnemy->SetState(std::move(attack), 0);
  }
}

void NotesManager::StepNote(const Ref<NotesObject>& note, float time) {
  if (!note) return;
  // An ended note that still shows goes on being stepped, so that it can finish its way out. A
  // note spawned in the branch below gets no UpdateTime in the same step, as its offset already
  // covers that time.
  if (note->isMoving() || note->isEnded()) {
    if (note->gameObject()->activeSelf()) {
      note->UpdateTime(time);
      note->CheckOutOfScreen(canvas);
      note->FollowShadow();
      // The boss carries the paths of the notes it throws.
      if (note == bossEnemy) NotesObject::BeginStep();
    }
  } else {
    SpawnWaiting(note);
  }
}

// The clock moves first, so notes, orders and runner changes are all compared with the same
// moment. Boss orders run after the notes, so one that falls due now is felt by the boss's own
// UpdateTime in the next step.
void NotesManager::UpdateTime(float time) {
  timer_ += time;
  {
    const NotesObject::StepScope step;
    StepNotes(time);
  }
  RunBossOrder();
  RunRunnerChange();
}

// A step of a note reads the note, then its object, then its transforms, each found through the
// one before and all apart in memory. Each is asked for a note or two ahead, so that it has arrived
// by the time the note is stepped.
void NotesManager::FetchNotesAhead(size_t stepped) const {
  const auto noteAt = [&](size_t i) {
    return i < notesInPlay.size() && notesInPlay[i] < notesList.size()
               ? static_cast<const NotesObject*>(notesList[notesInPlay[i]].object())
               : nullptr;
  };
  Prefetch(noteAt(stepped + 3));
  if (const NotesObject* note = noteAt(stepped + 2))
    Prefetch(static_cast<const GameObject*>(note->gameObject().object()));
  if (const NotesObject* note = noteAt(stepped + 1)) note->FetchParts();
}

// Walks the sorted spawn order up to the first note that is not yet due; nextSpawn moves forward
// until a new chart resets it. The moments were fixed when the chart was built.
void NotesManager::AdmitDueNotes() {
  for (; nextSpawn < spawnOrder.size(); ++nextSpawn) {
    const auto [moment, index] = spawnOrder[nextSpawn];
    if (moment > timer_ + kAdmitAhead) return;
    // Keeps the indices rising, so notes are stepped in chart order, not spawn order: 5 joining 2
    // and 7 goes between them.
    notesInPlay.insert(std::ranges::upper_bound(notesInPlay, index), index);
  }
}

void NotesManager::StepNotes(float time) {
  AdmitDueNotes();
  // Read by index, with the bounds tested on every turn, because a step can call onBeatAction,
  // whose handler may change these lists. Removal waits until the loop is over, so no index shifts
  // under it.
  for (size_t i = 0; i < notesInPlay.size(); ++i) {
    FetchNotesAhead(i);
    if (notesInPlay[i] < notesList.size()) StepNote(notesList[notesInPlay[i]], time);
  }
  // A note that has ended and hidden itself is never stepped again.
  std::erase_if(notesInPlay, [&](uint32_t index) {
    const OptionalRef<NotesObject> note = index < notesList.size() ? notesList[index] : nullptr;
    return !note || (note->isEnded() && !note->gameObject()->activeSelf());
  });
}

// Carries out at most one order a step, the first in chart order that is due; another due at the
// same time waits for the next step. The boss is told how late it is: an order for 18.5 s met at
// 18.52 s passes 0.02.
void NotesManager::RunBossOrder() {
  for (BossEnemyNotes::ChangeStateParam& order : changeBossEnemyStateParams) {
    if (order.isChecked || order.RequiredTime() > timer_) continue;
    // Ticked off even when there is no boss to obey, so it is not looked at again.
    order.isChecked = true;
    if (bossEnemy) bossEnemy->SetState(order, std::abs(timer_ - order.RequiredTime()));
    return;
  }
}

// Announces at most one runner change a step. The row is copied out and removed before the handler
// runs, so the handler sees the list without it; it is removed even when no handler is set.
void NotesManager::RunRunnerChange() {
  const auto due = std::ranges::find_if(changePlayerCharacterParams,
                                        [&](const auto& row) { return row->time <= timer_; });
  if (due == changePlayerCharacterParams.end()) return;
  const Shared<const NotesData> row = *due;
  changePlayerCharacterParams.erase(due);
  if (!onBeatAction) return;
  OnBeatNotesResult result;
  result.resultType = ResultType::ChangePlayableCharacter;
  result.notesData = row;
  onBeatAction(result);
}

// Picks, among shown notes that accept a tap on this lane, the one whose row lies closest to the
// clock, before or after. At 10 s a note due at 9.9 beats one due at 10.2. A held note is measured
// by its end row.
OptionalRef<NotesObject> NotesManager::GetMostRecentNotes(NotesLaneType lane) const {
  OptionalRef<NotesObject> nearest;
  float nearestDistance = kFarthestNote;
  // Only a note in play can be shown, so the others need no look.
  for (const uint32_t index : notesInPlay) {
    const Ref<NotesObject>& note = notesList.at(index);
    if (!note->gameObject()->activeSelf() || !note->IsCheckOnBeat() || !note->CheckLane(lane))
      continue;
    const float distance = std::abs(note->CurrentNotesData()->time - timer_);
    // Strictly closer, so of two equally near notes the one earlier in the chart is kept.
    if (distance < nearestDistance) {
      nearest = note;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// The handler hears of every tap: one that finds no note arrives as a result with nothing but its
// tap status. OnBeat hands its result back, and this is where it is passed on.
void NotesManager::CheckHitNotes(const TapStatus& status) {
  OnBeatNotesResult result;
  if (const OptionalRef<NotesObject> note = GetMostRecentNotes(status.targetLane)) {
    result = note->OnBeat(status);
  } else {
    result.tapStatus = status;
  }
  if (onBeatAction) onBeatAction(result);
}

// The play is over when no runner change is pending, no note is left to end and the boss has
// nothing more to do. Without a boss the first two decide.
bool NotesManager::IsEnded() const {
  if (!changePlayerCharacterParams.empty()) return false;
  // A boss that waits reads its entering row: in the older encoding that row leaves it to its
  // orders and its state below.
  const auto unended = [&](uint32_t index) {
    const Ref<NotesObject>& note = notesList[index];
    return note->CurrentNotesData()->notesType != NotesType::BossEntering && !note->isEnded();
  };
  // Every note is in play, waiting, or ended and left: only the first two need reading, and the
  // ended ones, which fill most of the list late in a song, are not read again.
  if (std::ranges::any_of(notesInPlay, unended)) return false;
  // Notes not yet admitted start at nextSpawn. Leaving them out would end the play during a pause
  // in the chart when nothing is in play.
  for (size_t i = nextSpawn; i < spawnOrder.size(); ++i) {
    if (unended(spawnOrder[i].second)) return false;
  }
  if (!bossEnemy) return true;
  // A checked order has merely been handed to the boss; its state must be read as well, because
  // the rush it began may still be running.
  const bool ordersDone = std::ranges::all_of(changeBossEnemyStateParams,
                                              [](const auto& order) { return order.isChecked; });
  return ordersDone && bossEnemy->currentState() == BossEnemyNotes::State::Wait;
}

// The flag is kept as well as passed on, because CreateNote reads it for the notes of the next
// chart.
void NotesManager::SetAutoPerformanceFlg(bool flg) {
  autoPerformance_ = flg;
  for (const Ref<NotesObject>& note : notesList) note->SetAutoPerformance(flg);
}

void NotesManager::SetEnableNotesTimingDebug(bool enable) {
  for (const Ref<NotesObject>& note : notesList) note->SetEnableDebugNotesLine(enable);
}

void NotesManager::UpdateGamePauseStatus(bool isPaused) {
  for (const Ref<NotesObject>& note : notesList) note->OnChangedPauseGame(isPaused);
  hitPointTop->SetEnableAnimation(!isPaused);
  hitPointBottom->SetEnableAnimation(!isPaused);
}

// Sends the boss off at once, without a row and outside the list of dated orders. A boss that has
// already ended is left alone.
void NotesManager::ExitBossEnemy() {
  if (!bossEnemy || bossEnemy->isEnded()) return;
  BossEnemyNotes::ChangeStateParam exit;
  exit.state = BossEnemyNotes::State::Exiting;
  bossEnemy->SetState(std::move(exit), 0);
}

}  // namespace TAVRO::RhythmGame

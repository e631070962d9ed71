/*
 * Drives the boss as a state machine in which one object serves many orders. SetState stores an
 * order and hands it to ChangeState, UpdateTime advances the states that depend on the timer, and
 * the coroutine steps play the animated parts and switch state when they are done. A rush goes
 * from RushStart through Rushing to RushEnd, a barrage through the matching barrage states, and
 * both return to Wait. All of them share the timer, moveTime and changeStateParam, so the order in
 * which these are written matters.
 */
#include "rhythm_game/notes/boss_enemy_notes.h"

#include "engine/anim/particle_system.h"
#include "engine/ui/graphics/canvas.h"
#include "rhythm_game/notes/notes_manager.h"

namespace TAVRO::RhythmGame::Notes {

COMPONENT(BossEnemyNotes)

using ResultType = OnBeatNotesResult::ResultType;
using Figure = Character::EnemyCharacter::State;

namespace {

/// Units a frame the boss walks off to the right.
constexpr float kExitStepPerFrame = 10;
/// The knock-back takes this many frames of the figure's animation.
constexpr float kKnockBackFrames = 10;
constexpr float kFramesPerSecond = 60;

/// Hears the end of the figure's current animation for as long as it lives; a step that is
/// stopped on the way drops its frame and with it the listener.
struct FigureEndWatch {
  FigureEndWatch(BossEnemyNotes* boss, Character::EnemyCharacter& figure)
      : figure(&figure), listener{boss, [this](Figure) { ended = true; }} {
    figure.OnEndedAnimation.AddListener(listener);
  }
  // The listener's lambda holds this object's address. A copy would leave the flag being set on
  // the original and would remove the same listener a second time.
  FigureEndWatch(const FigureEndWatch&) = delete;
  FigureEndWatch& operator=(const FigureEndWatch&) = delete;
  ~FigureEndWatch() {
    if (figure) figure->OnEndedAnimation.RemoveListener(listener);
  }

  Ref<Character::EnemyCharacter> figure;
  Event<Figure>::Listener listener;
  bool ended = false;
};

}  // namespace

const BossEnemyNotes::EnteringEnemyParam& BossEnemyNotes::Entering() const {
  return *initializedParam.As<const EnteringEnemyParam>();
}

int BossEnemyNotes::BarrageTarget() const { return changeStateParam.notesData->barrageCount; }

// While waiting, or before the first order, this is the row the boss entered with. During the
// barrage window it is the end row, and in other states the order's own row.
Shared<const NotesData> BossEnemyNotes::CurrentNotesData() const {
  if (currentState_ == State::Wait || !hasOrder) return notesData;
  return currentState_ == State::BarrageRushing ? changeStateParam.notesDataBarrage
                                                : changeStateParam.notesData;
}

void BossEnemyNotes::Init(Shared<const NotesInitializeParam> param) {
  // The base must run first: Entering() reads initializedParam, and param itself has been moved
  // from.
  NotesObject::Init(std::move(param));
  currentState_ = State::NotEntering;
  enemy->Initialize(Entering().isBigBoss);
  enemy->OnEndedAnimation.AddListener({this, &BossEnemyNotes::OnFigureEnded});
  enemy->OnCalledRushAttackAnimationEvent.AddListener({this, &BossEnemyNotes::OnRushEvent});
}

void BossEnemyNotes::OnFigureEnded(Figure state) {
  if (state == Figure::AttackTopLane || state == Figure::AttackBottomLane) ChangeState(State::Wait);
}

// The plain rush plays the same AttackRush figure, so the state check keeps the barrage mark off
// it.
void BossEnemyNotes::OnRushEvent() {
  if (currentState_ == State::BarrageRushStart) enemy->SetEnableBarrageMark(true);
}

OptionalRef<NotesSpawnRoot> BossEnemyNotes::GetNotesSpawnRoot(NotesSpawnRoot::RootType type) const {
  for (const Ref<NotesSpawnRoot>& root : notesSpawnRoots) {
    if (root->Type() == type) return root;
  }
  return nullptr;
}

// The order and moveTime must be in place before ChangeState, which reads the row's lane and
// starts steps that subtract from moveTime.
void BossEnemyNotes::SetState(ChangeStateParam param, float offset) {
  changeStateParam = std::move(param);
  hasOrder = true;
  moveTime = changeStateParam.timeRequired;
  ChangeState(changeStateParam.state, offset);
}

// Runs while currentState_ is still the old state. An order that interrupts a rush stops its
// steps, as a leftover step would later move the boss or force its own state change. In Wait
// nothing is done.
void BossEnemyNotes::ResetPositionToWaitPoint(bool stopSteps) {
  if (currentState_ == State::Wait) return;
  if (stopSteps) {
    for (const Coroutine& step : runningSteps) StopCoroutine(step);
    runningSteps.clear();
  }
  transform()->SetPosition(initPos);
}

void BossEnemyNotes::PlaySpawnEffect(const NotesData& row) {
  // Bound wins over the lane, and is told by the kind code itself or, in the older encoding, by
  // BossNormal together with the move type.
  const bool bound = row.notesType == NotesType::BossEnemyMoveBoundNotes ||
                     (row.notesType == NotesType::BossNormal && row.moveType == MoveType::Bound);
  const OptionalRef<ParticleSystem>& effect =
      bound ? effectSpawnBoundNotes
            : (row.lane == NotesLaneType::Bottom ? effectSpawnNotesBottom : effectSpawnNotesTop);
  if (!effect) return;
  effect->gameObject()->SetActive(true);
  effect->Play();
}

// currentState_ changes only after the switch, so the cases can still see the state being left;
// Wait uses this to play the entry figure after Entering. The timer is also reset last, because
// Rushing needs its old value.
void BossEnemyNotes::ChangeState(State state, float offset) {
  switch (state) {
    case State::Wait:
      enemy->ChangeState(currentState_ == State::Entering ? Figure::Entry : Figure::Wait);
      break;
    case State::Attack:
      ResetPositionToWaitPoint(true);
      enemy->ChangeState(changeStateParam.notesData->lane == NotesLaneType::Bottom
                             ? Figure::AttackBottomLane
                             : Figure::AttackTopLane);
      PlaySpawnEffect(*changeStateParam.notesData);
      break;
    case State::RushStart:
      ResetPositionToWaitPoint(true);
      RunStep(RushStartAsync());
      break;
    case State::Rushing:
      beatPoint = Entering().rootAttackTargetPoint;
      // Takes off the time the wind-up used: with 2 s required and 0.5 s spent, 1.5 s remain for
      // the run, and the timer then restarts.
      moveTime -= timer();
      break;
    case State::BarrageRushStart:
      ResetPositionToWaitPoint(true);
      RunStep(BarrageStartAsync());
      barrageCount = 0;
      break;
    case State::BarrageRushing:
      // From here moveTime is the length of the tap window: rows at 12 s and 15 s give 3 s.
      moveTime = changeStateParam.notesDataBarrage->time - changeStateParam.notesData->time;
      break;
    case State::Exiting:
      enemy->ChangeState(Figure::Lose);
      break;
    default:
      break;
  }
  currentState_ = state;
  SetTimer(offset);
  SetEnded(false);
}

void BossEnemyNotes::StartMove(float elapsedTimeOffset) {
  NotesObject::StartMove(elapsedTimeOffset);
  ChangeState(State::Entering);
  // ChangeState has just overwritten the timer, so the offset is put back.
  SetTimer(elapsedTimeOffset);
  moveTime = MoveRequiredTime();
  OnBeatNotesResult result = MakeResult(ResultType::BossEntry, TimingType::None, notesData);
  Report(result);
}

Vec3 BossEnemyNotes::CalcPositionMoveStraight(bool /*XOnly*/) {
  const float targetX = beatPoint ? beatPoint->transform()->position().x : initPos.x;
  // The share is not clamped, so the boss runs on past the target. From 800 to -200 in 2 s, a
  // timer of 3 gives 800 - 1000 * 1.5 = -700. moveTime must not be 0.
  const float x = initPos.x + (targetX - initPos.x) * timer() / moveTime;
  return {x, initPos.y, initPos.z};
}

TimingType BossEnemyNotes::GetCurrentTiming() {
  if (currentState_ != State::Rushing || !isMoving() || isEnded()) return TimingType::None;
  const float left = moveTime - timer();
  const float distance = std::abs(left);
  for (const auto& [timing, milliseconds] : NotesManager::TimingRanges()) {
    // Milliseconds become seconds and shrink with the magnification: 100 ms at 2 gives 0.05 s. The
    // first window that holds the distance wins, so the ranges must run from narrow to wide. Miss
    // is given only when late; a tap far too early yields None.
    const float window = milliseconds * 0.001f / initializedParam->timeMagnification;
    if (timing == TimingType::Miss) {
      if (left < 0 && distance >= window) return TimingType::Miss;
      continue;
    }
    if (distance <= window) return timing;
  }
  return TimingType::None;
}

void BossEnemyNotes::UpdateTime(float time) {
  AddTime(time);
  switch (currentState_) {
    case State::Entering:
      transform()->SetPosition(CalcPositionMoveStraight(false));
      if (timer() >= moveTime) {
        if (const auto& wait = Entering().rootWaitingPoint)
          transform()->SetPosition(wait->position());
        // From now on initPos is the waiting position, from which attacks start and to which
        // ResetPositionToWaitPoint returns.
        initPos = transform()->position();
        ChangeState(State::Wait);
      }
      break;
    case State::Rushing:
      transform()->SetPosition(CalcPositionMoveStraight(false));
      if (!isEnded() && GetCurrentTiming() == TimingType::Miss) {
        OnBeatNotesResult result =
            MakeResult(ResultType::Pass, TimingType::Miss, changeStateParam.notesData);
        Report(result);
        // Makes the miss report once. The state stays Rushing, so the boss keeps moving until
        // CheckOutOfScreen brings it back.
        SetEnded(true);
      }
      break;
    case State::BarrageRushing:
      if (isEnded()) {
        transform()->SetPosition(CalcPositionMoveStraight(false));
      } else if (timer() >= moveTime) {
        const int target = BarrageTarget();
        const bool failed = barrageCount < target;
        OnBeatNotesResult result =
            MakeResult(ResultType::BarrageEnd, failed ? TimingType::Miss : TimingType::Perfect,
                       changeStateParam.notesDataBarrage);
        result.barrageCount = {target, barrageCount};
        Report(result);
        if (failed) {
          // It stands at the attack point and runs on through the runners.
          enemy->ChangeState(Figure::Wait);
          // Timer and moveTime start equal, so the share is 1 and the boss is at the target. With
          // both at 1.5, 0.3 s later the share is 1.2 and it has passed beyond.
          moveTime = changeStateParam.timeRequired - kWindUpSeconds;
          SetTimer(moveTime);
        } else {
          RunStep(EndAsync(State::BarrageRushEnd, true));
        }
        enemy->SetEnableBarrageMark(false);
        enemy->SetEnableBadMark(false);
        SetEnded(true);
      } else if (enemy->currentState() == Figure::Damage) {
        // OnBeat sets the Damage figure and zeroes barrageTimer, so this measures the time since
        // the last tap. Going back to Wait makes each lull report once.
        barrageTimer += time;
        if (barrageTimer >= 0.5f) {
          barrageTimer = 0;
          enemy->ChangeState(Figure::Wait);
          enemy->SetEnableBarrageMark(true);
          OnBeatNotesResult result = MakeResult(ResultType::PauseBarrage, TimingType::None,
                                                changeStateParam.notesDataBarrage);
          Report(result);
        }
      }
      break;
    case State::Exiting:
      if (enemy->IsEndedAnimation()) {
        const Vec3 at = transform()->localPosition();
        // The step is per update, not scaled by time: 60 updates move the boss 600 units.
        transform()->SetLocalPosition({at.x + kExitStepPerFrame, at.y, at.z});
      }
      break;
    default:
      break;
  }
  if (isAutoPerformance) AutoPerformance();
}

OnBeatNotesResult BossEnemyNotes::OnBeat(const TapStatus& status) {
  OnBeatNotesResult result;
  result.notes = Ref<NotesObject>(this);
  result.tapStatus = status;
  if (currentState_ == State::BarrageRushing && status.type == TapStatusType::Tap) {
    ++barrageCount;
    const int target = BarrageTarget();
    result.resultType = ResultType::DuringBarrage;
    result.barrageCount = {target, barrageCount};
    barrageTimer = 0;
    enemy->ChangeState(Figure::Damage);
    enemy->SetEnableBarrageMark(false);
    enemy->SetEnableBadMark(static_cast<float>(barrageCount) /
                                static_cast<float>(std::max(1, target)) >=
                            kBarrageBadMarkShare);
  } else if (currentState_ == State::Rushing) {
    result.notesData = changeStateParam.notesData;
    const TimingType timing = GetCurrentTiming();
    if (status.type == TapStatusType::Tap && timing != TimingType::None) {
      result.resultType = ResultType::Hit;
      result.timing = timing;
      // Only a good timing knocks the boss back; after any other hit it keeps rushing.
      if (IsGoodTiming(timing)) RunStep(EndAsync(State::RushEnd, true));
    }
  }
  return result;
}

bool BossEnemyNotes::IsCheckOnBeat() {
  return !isEnded() && (currentState_ == State::Rushing || currentState_ == State::BarrageRushing);
}

bool BossEnemyNotes::IsOutOfScreen(const Ref<Canvas>& uiCanvas) {
  if (currentState_ != State::Exiting) return NotesObject::IsOutOfScreen(uiCanvas);
  if (!uiCanvas) return false;
  // The exit goes to the right, so the boss is out once its left edge lies beyond the canvas's
  // right edge by more than the margin: with an edge at 960 and a margin of 50, past 1010.
  return CalcRect(uiCanvas->transform(), uiCanvas).max().x <
         CalcRect(transform(), uiCanvas).min().x - CorectionValueOutOfScreen;
}

// Leaving the screen ends the note only when exiting. After a rush or a barrage the boss walks
// back in, ready for the next order.
bool BossEnemyNotes::CheckOutOfScreen(const Ref<Canvas>& uiCanvas) {
  if (!IsOutOfScreen(uiCanvas)) return false;
  if (currentState_ == State::Exiting) OnEnd();
  if (currentState_ == State::BarrageRushing) RunStep(EndAsync(State::BarrageRushEnd, false));
  if (currentState_ == State::Rushing) RunStep(EndAsync(State::RushEnd, false));
  return true;
}

void BossEnemyNotes::OnChangedPauseGame(bool isPaused) {
  NotesObject::OnChangedPauseGame(isPaused);
  enemy->OnChangedPauseGame(isPaused);
}

void BossEnemyNotes::AutoPerformance() {
  if (isEnded()) return;
  // Tapping once the timer reaches moveTime puts the tap at the centre of the timing windows.
  const bool rushDue = currentState_ == State::Rushing && timer() >= moveTime;
  const bool barrageDue =
      currentState_ == State::BarrageRushing &&
      timer() >= autoBarrageTimeResult + NotesManager::AutoPerformanceBarrageInterval;
  if (!rushDue && !barrageDue) return;
  if (barrageDue) autoBarrageTimeResult = timer();
  OnBeatNotesResult result = OnBeat({NotesLaneType::Top, TapStatusType::Tap});
  Report(result);
}

Step BossEnemyNotes::WaitForFigure() {
  const FigureEndWatch watch(this, *enemy);
  while (!watch.ended) co_await NextFrame();
}

Step BossEnemyNotes::RushStartAsync() {
  enemy->ChangeState(Figure::AttackRush);
  co_await WaitForFigure();
  ChangeState(State::Rushing);
}

Step BossEnemyNotes::BarrageStartAsync() {
  enemy->ChangeState(Figure::AttackRush);
  co_await WaitForFigure();
  co_await NextFrame();
  beatPoint = Entering().rootAttackTargetPoint;
  moveTime -= timer();
  SetTimer(0);
  // UpdateTime advances the timer but has no case for BarrageRushStart, so the position is set
  // here.
  while (timer() < moveTime) {
    transform()->SetPosition(CalcPositionMoveStraight(false));
    co_await NextFrame();
  }
  // The loop's last position falls just short of the target, so x is set to it exactly before the
  // window opens.
  if (beatPoint) {
    const Vec3 at = transform()->position();
    transform()->SetPosition({beatPoint->transform()->position().x, at.y, at.z});
  }
  OnBeatNotesResult result =
      MakeResult(ResultType::BarrageStart, TimingType::None, changeStateParam.notesData);
  result.barrageCount = {BarrageTarget(), 0};
  Report(result);
  ChangeState(State::BarrageRushing);
}

Step BossEnemyNotes::EndAsync(State endState, bool withDamage) {
  // Leaving the rush state first stops UpdateTime from setting the position against this step, and
  // restarts the timer that the walk below measures.
  ChangeState(endState);
  const OptionalRef<Transform>& wait = Entering().rootWaitingPoint;
  const Vec3 goal = wait ? wait->position() : initPos;
  if (withDamage) {
    enemy->ChangeState(Figure::DamageFinishReturn);
    // Heard, not polled: on the frame the knock-back ends the figure has moved on to wait_in
    // before this step runs, so a poll never saw the end and the boss stayed in its end state.
    const FigureEndWatch watch(this, *enemy);
    const Vec3 start = transform()->position();
    co_await EndOfFrame();
    while (!watch.ended) {
      const Animator::StateInfo shown = enemy->CurrentAnimationStateInfo();
      // Seconds played, turned into frames, over 10: a 0.5 s animation at 0.2 has played 0.1 s, or
      // 6 frames, so the boss is 0.6 of the way. After frame 10 it holds at the goal until the
      // animation ends.
      const float share = std::clamp(
          shown.length * shown.normalizedTime * kFramesPerSecond / kKnockBackFrames, 0.0f, 1.0f);
      transform()->SetPosition(start + (goal - start) * share);
      co_await NextFrame();
    }
  } else if (const OptionalRef<Transform>& entering = Entering().rootEnteringPoint;
             entering && wait) {
    // It walks back in from where it first entered, at the notes' speed.
    const Ref<Transform> space = wait->parent() ? wait->parent() : Ref<Transform>(wait);
    // The entering point is brought into the space of the waiting point's local position so that
    // the two x values can be subtracted: 900 and 300 at 400 units a second give a walk of 1.5 s.
    const float enteringX = space->InverseTransformPoint(entering->position()).x;
    const float walk =
        std::abs(enteringX - wait->localPosition().x) / NotesManager::MoveDistancePerSeconds();
    const Vec3 from = entering->position();
    // With a walk of 0 the body is skipped, so timer() / walk never divides by zero, and the line
    // after the loop places the boss at the goal.
    while (timer() < walk) {
      transform()->SetPosition(from + (goal - from) * std::clamp(timer() / walk, 0.0f, 1.0f));
      co_await NextFrame();
    }
    transform()->SetPosition(goal);
  }
  ChangeState(State::Wait);
}

}  // namespace TAVRO::RhythmGame::Notes

/*
 * Runs a barrage enemy through its phases: it moves in, holds still while taps are counted, then
 * breaks or runs on. UpdateTime drives the phases from the timer, and OnBeat counts a tap only
 * while isStartBarrage is set. UpdateTime reports the phase changes, whereas OnBeat just returns
 * its result, so AutoPerformance reports that one itself. notesData holds the start row and
 * endBarrageNotes the end row; the window is the time between them.
 */
#include "rhythm_game/notes/barrage_notes.h"

#include "rhythm_game/notes/notes_manager.h"

namespace TAVRO::RhythmGame::Notes {

COMPONENT(BarrageNotes)

using ResultType = OnBeatNotesResult::ResultType;
using EnemyState = Character::EnemyCharacter::State;

// Fills the fields itself instead of going through NotesObject::Init. param must really be a
// BarrageNotesParam with endNotes set, since the window and the target count are read from that
// row.
void BarrageNotes::Init(Shared<const NotesInitializeParam> param) {
  const auto barrage = param.As<const BarrageNotesParam>();
  initializedParam = param;
  notesData = param->notesData;
  endBarrageNotes = barrage->endNotes;
  beatPoint = param->targetPoint;
  onBeatAction = param->action;
  ResetShadowPosition();
  enemy->Initialize(false);
  gameObject()->SetActive(false);
}

int BarrageNotes::GetTargetBarrageCount() const {
  return endBarrageNotes->barrageCount > 0 ? endBarrageNotes->barrageCount
                                           : notesData->barrageCount;
}

TimingType BarrageNotes::GetCurrentTiming() {
  if (!isStartBarrage) return NotesObject::GetCurrentTiming();
  // With the rows at 10 s and 13 s and a required move time of 2 s, the window closes when the
  // timer reaches 5.
  const float window = endBarrageNotes->time - notesData->time;
  return timer() >= MoveRequiredTime() + window ? TimingType::Perfect : TimingType::None;
}

void BarrageNotes::StartMove(float elapsedTimeOffset) {
  initPos = transform()->position();
  enemy->ChangeState(EnemyState::Wait);
  enemy->SetEnableBarrageMark(true);
  SetMoving(true);
  SetTimer(elapsedTimeOffset);
}

void BarrageNotes::Move() {
  // During the barrage x is left alone, so the enemy stays where it stood when the start was
  // reported.
  if (!isStartBarrage) transform()->SetPosition(CalcPositionMoveStraight(true));
  ResetPositionZ();
}

OnBeatNotesResult BarrageNotes::EndRowResult(ResultType type, TimingType timing) {
  OnBeatNotesResult result = MakeResult(type, timing, endBarrageNotes);
  result.barrageCount = Status();
  return result;
}

void BarrageNotes::UpdateTime(float time) {
  const bool wasMoving = isMoving();
  AddTime(time);
  if (wasMoving) Move();
  const TimingType timing = GetCurrentTiming();
  if (isEnded()) return;
  if (!isStartBarrage) {
    if (timing != TimingType::None && timer() >= MoveRequiredTime()) {
      OnBeatNotesResult result =
          MakeResult(ResultType::BarrageStart, TimingType::Perfect, notesData);
      result.barrageCount = Status();
      Report(result);
      enemy->SetEnableBarrageMark(true);
      isStartBarrage = true;
    }
  } else if (timing != TimingType::None) {
    // Reaching the target does not end the barrage early: the count is compared once, when the
    // window closes, and an exact match succeeds.
    const bool failed = barrageCount < GetTargetBarrageCount();
    OnBeatNotesResult result =
        EndRowResult(ResultType::BarrageEnd, failed ? TimingType::Miss : TimingType::Perfect);
    Report(result);
    if (failed) {
      // The enemy runs on past the runners and off the screen.
      isStartBarrage = false;
      // The timer ran on through the window. Setting it back to the arrival time, from 5 to 2 in
      // the example of GetCurrentTiming, lets Move() resume from there now that isStartBarrage is
      // false.
      SetTimer(MoveRequiredTime());
      enemy->ChangeState(EnemyState::Wait);
    } else {
      StartBreak();
    }
    enemy->SetEnableBarrageMark(false);
    enemy->SetEnableBadMark(false);
    SetEnded(true);
  } else if (isBarrage) {
    barrageTimer += time;
    if (barrageTimer >= interval) {
      // Clearing the flag makes a lull report once; the next tap sets it again and restarts
      // barrageTimer.
      isBarrage = false;
      enemy->ChangeState(EnemyState::Wait);
      enemy->SetEnableBarrageMark(true);
      OnBeatNotesResult result = EndRowResult(ResultType::PauseBarrage, TimingType::None);
      result.barrageCount = {};
      Report(result);
    }
  }
  if (isAutoPerformance) AutoPerformance();
}

OnBeatNotesResult BarrageNotes::OnBeat(const TapStatus& status) {
  OnBeatNotesResult result;
  result.notes = Ref<NotesObject>(this);
  result.tapStatus = status;
  if (!isStartBarrage || status.type != TapStatusType::Tap) return result;
  ++barrageCount;
  result.resultType = ResultType::DuringBarrage;
  result.timing = GetCurrentTiming();
  result.barrageCount = Status();
  isBarrage = true;
  barrageTimer = 0;
  enemy->ChangeState(EnemyState::Damage);
  enemy->SetEnableBarrageMark(false);
  // When both rows ask for 0 taps the divisor is 1, which avoids a division by zero.
  enemy->SetEnableBadMark(static_cast<float>(barrageCount) /
                              static_cast<float>(std::max(1, GetTargetBarrageCount())) >=
                          kBarrageBadMarkShare);
  return result;
}

Step BarrageNotes::BreakPerformanceAsync() {
  SetMoving(false);
  enemy->ChangeState(EnemyState::DamageFinish);
  breakFinished = false;
  const Event<EnemyState>::Listener listener{this, [this](EnemyState) { breakFinished = true; }};
  enemy->OnEndedAnimation.AddListener(listener);
  while (!breakFinished) co_await NextFrame();
  enemy->OnEndedAnimation.RemoveListener(listener);
  OnEnd();
}

void BarrageNotes::OnChangedPauseGame(bool isPaused) {
  NotesObject::OnChangedPauseGame(isPaused);
  enemy->OnChangedPauseGame(isPaused);
}

void BarrageNotes::AutoPerformance() {
  if (isEnded() || !isStartBarrage ||
      timer() < timeResult + NotesManager::AutoPerformanceBarrageInterval)
    return;
  // Keeps the timer of the last automatic tap, so that the next one waits a full interval.
  timeResult = timer();
  if (!onBeatAction) return;
  OnBeatNotesResult result = OnBeat({NotesLaneType::Top, TapStatusType::Tap});
  Report(result);
}

}  // namespace TAVRO::RhythmGame::Notes

/*
 * Judges and moves three kinds of note: a hold with two heads, a note that needs a tap on both
 * lanes, and a figure placed by its swing animation. Init prepares a note, StartMove sets it going
 * with the seconds it is already late, and the steps after that advance its timer. OnBeat judges a
 * tap and returns the result to its caller, while outcomes that come without a tap, such as a miss
 * or a completed hold, go out through Report. Once a note is marked ended it is not judged by time
 * again.
 */
#include "rhythm_game/notes/long_tap_notes.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/state_clip.h"

namespace TAVRO::RhythmGame::Notes {

COMPONENT(LongTapNotes)
COMPONENT(MultiTapNotes)
COMPONENT(PendulumNotes)

using ResultType = OnBeatNotesResult::ResultType;

namespace {

// Names of animator states. "run" is also the name by which the pendulum finds its clip and tells
// whether its swing is still playing.
constexpr const char* kRun = "run";
constexpr const char* kPress = "press";
constexpr const char* kDisabled = "disabled";

void SetLocalX(const Ref<Transform>& target, float x) {
  const Vec3 local = target->localPosition();
  target->SetLocalPosition({x, local.y, local.z});
}

void SetWidth(const Ref<Transform>& target, float width) { target->SetWidth(width); }

}  // namespace

// Switches from the start row to the end row at the moment of the press. Whatever measures the
// note by its row, such as the manager's search for the nearest note, then measures a held note by
// its release.
Shared<const NotesData> LongTapNotes::CurrentNotesData() const {
  return isStartLongTap ? endNotesData : notesData;
}

float LongTapNotes::HoldLength() const { return endNotesData->time - notesData->time; }

void LongTapNotes::Init(Shared<const NotesInitializeParam> param) {
  const auto hold = param.As<const LongTapNotesParam>();
  notesData = param->notesData;
  endNotesData = hold->endNotes;
  beatPoint = param->targetPoint;
  onBeatAction = param->action;
  initializedParam = param;
  initPos = transform()->position();
  // The heads lie as far apart as the note travels during the hold. A hold on the middle lane has
  // no hit point to travel to: its heads then lie together.
  const float hitX = beatPoint ? beatPoint->transform()->position().x : initPos.x;
  // Speed times hold length: a note that covers 1000 units in 2 s and is held for 0.5 s gets its
  // end head 250 units behind its start head.
  const float distance = std::abs((hitX - initPos.x) / MoveRequiredTime() * HoldLength());
  const Vec3 at = transform()->position();
  rootTapEndNotes->SetPosition({distance + at.x, at.y, at.z});
  const float endX = rootTapEndNotes->localPosition().x;
  SetWidth(rootLine, endX);
  if (rootHitLineOnEndNotes) SetLocalX(rootHitLineOnEndNotes, endX);
  // A mark's place is counted back from the end row, the same measure that CollectDueMarks uses
  // for its moment, so the two must change together. The division cannot meet a hold of zero
  // length, since the manager hands over just the points strictly between the two rows.
  for (const Shared<const NotesData>& row : hold->comboUpNotesList) {
    const Ref<NotesObject> mark = Instantiate(comboUpNotesTemplate, rootComboUpNotes);
    SetLocalX(mark->transform(), (endNotesData->time - row->time) / HoldLength() * endX);
    mark->gameObject()->SetActive(true);
    comboUpNotesList.push_back({row, mark, false});
  }
  ResetShadowPosition();
  gameObject()->SetActive(false);
}

// The hold's and the two-lane note's templates carry no animator, and playing their looks on none
// would fail: their pictures then stay as drawn.
void LongTapNotes::StartMove(float elapsedTimeOffset) {
  if (animator) animator->Play(kRun);
  SetMoving(true);
  SetTimer(elapsedTimeOffset);
}

// Against the end head once held; the windows take no speed factor, and even an ended hold has a
// timing.
TimingType LongTapNotes::GetCurrentTiming() {
  // The timer starts with the note's travel, so the start head is due at the travel time and the
  // end head one hold length later. A positive remainder means early, a negative one late.
  const float required = MoveRequiredTime() + (isStartLongTap ? HoldLength() : 0);
  const float left = required - timer();
  const float distance = std::abs(left);
  TimingType chosen = TimingType::None;
  // The windows are half-widths in milliseconds, tried in the map's key order, and the first that
  // holds the distance is kept. At 0.14 s off, the base windows of 60 and 130 fail and 150 gives
  // Nice.
  for (const auto& [timing, milliseconds] : NotesManager::TimingRanges()) {
    const float window = milliseconds * 0.001f;
    if (timing == TimingType::Miss) {
      // Miss is a limit on the late side, not a window: 0.2 s late is a miss, while 0.2 s early
      // gives None and leaves the note open to a later tap.
      if (left < 0 && distance >= window) return TimingType::Miss;
      continue;
    }
    if (chosen == TimingType::None && distance <= window) chosen = timing;
  }
  return chosen;
}

void LongTapNotes::Move() {
  // The whole note goes on travelling while held, and the end head with it. Pinning the start head
  // and the bar to the hit point afterwards makes the bar shorten from the front; its width is
  // floored at zero for when the end head has passed the pinned one.
  transform()->SetPosition(CalcPositionMoveStraight(false));
  // Without a hit point (the middle lane has none) there is nowhere to pin the held head.
  if (isStartLongTap && !isEnded() && beatPoint) {
    rootTapStartNotes->SetPosition(beatPoint->transform()->position());
    rootLine->SetPosition(beatPoint->transform()->position());
    SetWidth(rootLine, std::max(0.0f, rootTapEndNotes->localPosition().x -
                                          rootTapStartNotes->localPosition().x));
  }
  ResetPositionZ();
}

OnBeatNotesResult LongTapNotes::OnBeat(const TapStatus& status) {
  OnBeatNotesResult result;
  result.notes = Ref<NotesObject>(this);
  result.tapStatus = status;
  // Read before a press can set isStartLongTap, so the result of a press carries the start row and
  // that of a release the end row.
  result.notesData = CurrentNotesData();
  if (isEnded()) return result;
  TimingType timing = GetCurrentTiming();
  if (isStartLongTap) {
    if (status.type == TapStatusType::LongTap) {
      // Each held report restarts the count that UpdateTime raises, which is what keeps the hold
      // alive.
      elapsedFrameOnUnPressedButtons = 0;
      result.resultType = ResultType::DuringLongHit;
    } else {
      // Letting go too early falls in no window, and for a started hold that counts as a miss. No
      // callback is asked for, because the result goes back to the caller and would otherwise be
      // told twice.
      if (timing == TimingType::None) timing = TimingType::Miss;
      OnEndLongTap(timing, false);
      result.resultType = ResultType::LongHitEnd;
    }
  } else if (status.type == TapStatusType::Tap && timing != TimingType::None) {
    if (IsGoodTiming(timing)) {
      isStartLongTap = true;
      elapsedFrameOnUnPressedButtons = 0;
      if (animator) animator->Play(kPress);
    } else {
      // A press inside a window but not good enough ends the note at once, with no hold to follow.
      // It is still returned as LongHitStart, and its timing tells the two cases apart.
      SetEnded(true);
      if (animator) animator->Play(kDisabled);
    }
    result.resultType = ResultType::LongHitStart;
  }
  result.timing = timing;
  return result;
}

void LongTapNotes::OnEndLongTap(TimingType timing, bool bExecCallBack) {
  if (timing == TimingType::Bad || timing == TimingType::Miss) {
    if (animator) animator->Play(kDisabled);
  } else {
    StartBreak();
  }
  SetEnded(true);
  if (!bExecCallBack) return;
  // No button caused this ending, so the result carries the note's lane with a tap type of None.
  OnBeatNotesResult result = MakeResult(ResultType::LongHitEnd, timing, endNotesData);
  result.tapStatus = {notesData->lane, TapStatusType::None};
  Report(result);
}

// Reports each mark whose moment has come as a Perfect hit of its own row, then hides it. The
// collected flag keeps it from counting again in later steps; marks still ahead when a hold breaks
// off are left uncollected.
void LongTapNotes::CollectDueMarks() {
  for (ComboMark& mark : comboUpNotesList) {
    if (mark.collected || timer() < MoveRequiredTime() + (endNotesData->time - mark.row->time))
      continue;
    OnBeatNotesResult result;
    result.resultType = ResultType::Hit;
    result.notes = mark.mark;
    result.notesData = mark.row;
    result.timing = TimingType::Perfect;
    Report(result);
    mark.mark->gameObject()->SetActive(false);
    mark.collected = true;
  }
}

void LongTapNotes::UpdateTime(float time) {
  AddTime(time);
  if (isMoving()) Move();
  if (isEnded()) return;
  if (isStartLongTap) {
    // A step of no duration does not count as a frame without a button.
    if (time > 0) {
      // Counted up first and compared after: with a limit of 3, the fourth step in a row without a
      // held report ends the hold. It is then judged as a release at that moment, so a drop close
      // to the end head can still earn a good timing.
      if (++elapsedFrameOnUnPressedButtons > UnPressedButtonsFrame) {
        const TimingType timing = GetCurrentTiming();
        OnEndLongTap(timing == TimingType::None ? TimingType::Miss : timing, true);
      } else {
        // Holding through to the end head is Perfect without any release. Marks are collected
        // after this, so those that fall due in the same long step as the end still count.
        if (timer() >= MoveRequiredTime() + HoldLength()) OnEndLongTap(TimingType::Perfect, true);
        CollectDueMarks();
      }
    }
  } else if (GetCurrentTiming() == TimingType::Miss) {
    OnBeatNotesResult result = MakeResult(ResultType::Pass, TimingType::Miss, notesData);
    Report(result);
    SetEnded(true);
    if (animator) animator->Play(kDisabled);
  }
  if (isAutoPerformance) AutoPerformance();
}

void LongTapNotes::SetEnableDebugNotesLine(bool enable) {
  NotesObject::SetEnableDebugNotesLine(enable);
  if (rootHitLineOnEndNotes) rootHitLineOnEndNotes->gameObject()->SetActive(enable);
}

// Plays the hold through the same OnBeat as a player. The press is reported here because no caller
// receives it; the held reports are not, since they serve just to restart the frame count, and
// UpdateTime closes the hold by itself.
void LongTapNotes::AutoPerformance() {
  const NotesLaneType lane = CurrentNotesData()->lane;
  if (isStartLongTap) {
    OnBeat({lane, TapStatusType::LongTap});
  } else if (timer() >= MoveRequiredTime()) {
    OnBeatNotesResult result = OnBeat({lane, TapStatusType::Tap});
    Report(result);
  }
}

void MultiTapNotes::StartMove(float elapsedTimeOffset) {
  initPos = transform()->position();
  if (animator) animator->Play(kRun);
  SetMoving(true);
  SetTimer(elapsedTimeOffset);
}

void MultiTapNotes::Move() {
  transform()->SetPosition(CalcPositionMoveStraight(true));
  ResetPositionZ();
}

// Remembers each lane's tap until both have come, in either order. The first gives DuringMultiHit,
// as does a repeat on the same lane, and the tap that completes the pair sets the timing of the
// whole note.
OnBeatNotesResult MultiTapNotes::OnBeat(const TapStatus& status) {
  const TimingType timing = GetCurrentTiming();
  OnBeatNotesResult result = MakeResult(ResultType::None, timing, notesData);
  result.tapStatus = status;
  if (timing == TimingType::None || status.type != TapStatusType::Tap) return result;
  if (status.targetLane == NotesLaneType::Top) checkedTaps[0] = true;
  if (status.targetLane == NotesLaneType::Bottom) checkedTaps[1] = true;
  if (!checkedTaps[0] || !checkedTaps[1]) {
    result.resultType = ResultType::DuringMultiHit;
    return result;
  }
  result.resultType = ResultType::MultiHit;
  if (timing != TimingType::Miss) StartBreak();
  SetEnded(true);
  return result;
}

void MultiTapNotes::AutoPerformance() {
  if (isEnded() || timer() < MoveRequiredTime()) return;
  // Both lanes are marked beforehand, so the single tap that follows completes the note.
  checkedTaps = {true, true};
  OnBeatNotesResult result = OnBeat({NotesLaneType::Top, TapStatusType::Tap});
  Report(result);
}

void PendulumNotes::Init(Shared<const NotesInitializeParam> param) {
  NotesObject::Init(std::move(param));
  if (const Shared<const AnimationClip> clip = StateClip(*animator, kRun)) {
    // The clip lasts twice the travel, so that its middle comes on the hit moment.
    runAnimationSpeed = clip->length / (2 * MoveRequiredTime());
    animationLength = clip->length;
  }
  InitLineLocal = rootDebugHitLine->transform()->localPosition();
  UpdateLinePosition();
}

void PendulumNotes::UpdateLinePosition() {
  const Ref<Transform> line = rootDebugHitLine->transform();
  // Takes over the figure's world position, then puts back the line's own height, so the line
  // follows the figure sideways without bobbing with it.
  line->SetPosition(imageChara->position());
  const Vec3 local = line->localPosition();
  line->SetLocalPosition({local.x, InitLineLocal.y, local.z});
}

void PendulumNotes::PlayRunAt(float seconds) {
  // Without its swing's clip there is no length to place the swing by: its point would be 0/0.
  if (animationLength <= 0) return;
  // The last argument is a fraction of the clip. With the 3 s clip at speed 1.5, 1 s gives 1 / (3
  // / 1.5) = 0.5, the middle.
  animator->Play(kRun, 0, seconds / (animationLength / runAnimationSpeed));
}

void PendulumNotes::StartMove(float elapsedTimeOffset) {
  // UpdateTime places the swing by the note's timer until the note ends; after that the animator
  // runs on at this speed.
  animator->speed = runAnimationSpeed;
  PlayRunAt(elapsedTimeOffset);
  SetMoving(true);
  SetTimer(elapsedTimeOffset);
}

void PendulumNotes::UpdateTime(float time) {
  AddTime(time);
  if (!isEnded()) {
    if (GetCurrentTiming() == TimingType::Miss) {
      OnBeatNotesResult result = MakeResult(ResultType::Pass, TimingType::Miss, notesData);
      Report(result);
      SetEnded(true);
    }
    PlayRunAt(timer());
  }
  if (isUpdateLine) UpdateLinePosition();
}

OnBeatNotesResult PendulumNotes::OnBeat(const TapStatus& status) {
  const TimingType timing = GetCurrentTiming();
  OnBeatNotesResult result;
  result.notes = Ref<NotesObject>(this);
  result.tapStatus = status;
  result.timing = timing;
  if (status.type != TapStatusType::Tap || timing == TimingType::None) return result;
  result.resultType = ResultType::Hit;
  result.notesData = notesData;
  if (timing != TimingType::Miss) StartBreak();
  SetEnded(true);
  // Leaves the debug line where the figure was when it was tapped. After a miss the line goes on
  // following.
  isUpdateLine = false;
  return result;
}

// Judged by the swing, not by the canvas: the note is finished when its run state has played to
// the end. While another state is playing the answer is false.
bool PendulumNotes::CheckOutOfScreen(const Ref<Canvas>& /*uiCanvas*/) {
  const Animator::StateInfo state = animator->GetCurrentStateInfo(0);
  if (!state.IsName(kRun) || state.normalizedTime < 1) return false;
  OnEnd();
  return true;
}

}  // namespace TAVRO::RhythmGame::Notes

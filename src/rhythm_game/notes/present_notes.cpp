#include "rhythm_game/notes/present_notes.h"

#include "rhythm_game/notes/collider_object.h"
#include "rhythm_game/notes/notes_manager.h"

namespace TAVRO::RhythmGame::Notes {

COMPONENT(ObstacleNotes)
COMPONENT(HealingNotes)
COMPONENT(ScoreUpNotes)
COMPONENT(ComboUpNotes)

using ResultType = OnBeatNotesResult::ResultType;

namespace {

/// Hurdles judge against a tenth of the windows: they count when the runner is right there.
constexpr float kObstacleWindowScale = 0.1f;
constexpr const char* kRunnerTag = "Player";

}  // namespace

void ObstacleNotes::Init(Shared<const NotesInitializeParam> param) {
  NotesObject::Init(std::move(param));
  collider->Initialize(
      {this, [this](ColliderObject::TriggerType type, const Ref<Collider2D>& other) {
         if (type != ColliderObject::TriggerType::Enter &&
             type != ColliderObject::TriggerType::Stay)
           return;
         // Only a runner touches a hurdle. Two hurdles whose boxes overlap would report a touch,
         // and the game would take the life of a runner on that lane whom nothing touched.
         if (!other || other->gameObject()->tag != kRunnerTag) return;
         if (isEnded()) return;
         OnBeatNotesResult result =
             MakeResult(ResultType::DetectionInRange, TimingType::Perfect, notesData);
         // The touch carries the default tap status, not the row's lane.
         result.tapStatus = {};
         Report(result);
       }});
  collider->SetEnableDebugRender(false);
}

TimingType ObstacleNotes::GetCurrentTiming() {
  if (!isMoving() || isEnded()) return TimingType::None;
  const float left = MoveRequiredTime() - timer();
  const bool crossed = MoveRequiredTime() - prevTime > 0 && left <= 0;
  const TimingType judged = JudgeByWindows(kObstacleWindowScale);
  if (judged == TimingType::Miss) return TimingType::Miss;
  return crossed ? TimingType::Perfect : judged;
}

void ObstacleNotes::UpdateTime(float time) {
  prevTime = timer();
  AddTime(time);
  if (isMoving()) Move();
  // A hurdle reports no miss. Auto play is asked from here all the same: nothing else asks a hurdle
  // to play itself, and an auto play would take every hurdle's damage and lose its combo.
  if (isAutoPerformance) AutoPerformance();
}

OnBeatNotesResult ObstacleNotes::OnBeat(const TapStatus& status) {
  OnBeatNotesResult result = MakeResult(ResultType::None, GetCurrentTiming(), notesData);
  result.tapStatus = status;
  if (IsInRangedDetection()) result.resultType = ResultType::DetectionInRange;
  return result;
}

bool ObstacleNotes::CheckOutOfScreen(const Ref<Canvas>& uiCanvas) {
  if (!IsOutOfScreen(uiCanvas)) return false;
  OnEnd();
  return true;
}

void ObstacleNotes::AutoPerformance() {
  if (isPlayedAutoPerformance || isEnded() || !IsInRangedDetection()) return;
  isPlayedAutoPerformance = true;
  // Answered as a tap on the top lane: the runner jumps over the hurdle.
  OnBeatNotesResult result = MakeResult(ResultType::None, TimingType::None, notesData);
  result.tapStatus = {NotesLaneType::Top, TapStatusType::Tap};
  Report(result);
}

OnBeatNotesResult PresentNotes::OnBeat(const TapStatus& status) {
  OnBeatNotesResult result = MakeResult(ResultType::None, GetCurrentTiming(), notesData);
  result.tapStatus = status;
  if (status.type == TapStatusType::Tap && IsInRangedDetection()) {
    result.resultType = ResultType::Hit;
    StartBreak();
    SetEnded(true);
  }
  return result;
}

void PresentNotes::Checked(bool /*flag*/) {
  SetEnded(true);
  StartBreak();
}

}  // namespace TAVRO::RhythmGame::Notes

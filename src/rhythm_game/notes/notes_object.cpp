#include "rhythm_game/notes/notes_object.h"

#include <cstdint>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/base/prefetch.h"
#include "engine/render/view.h"
#include "engine/ui/graphics/canvas.h"
#include "rhythm_game/notes/notes_manager.h"
#include "rhythm_game/notes/notes_spawn_root.h"

namespace TAVRO::RhythmGame::Notes {

COMPONENT(NotesObject)

namespace {

constexpr const char* kRunState = "run";
constexpr float kMillisecond = 0.001f;

/// How the note layer's canvas stood in the last step of the notes' clock that looked at it.
struct StepCanvas {
  const Object* canvas = nullptr;
  uint64_t step = 0;
  /// Of its drawing camera, when it is drawn by one.
  std::optional<View> view;
  Rect rect;
};

/// Where a transform that the notes read, but do not move, stands in the world.
struct StepPlacement {
  const Transform* transform = nullptr;
  Mat4 matrix{1};
  Rect rect;
};

struct NotesSteps {
  uint64_t current = 1;
  StepCanvas canvas;
  /// Outside a step, each reading is made afresh.
  bool inStep = false;
  std::vector<StepPlacement> placements;
  /// The last reading made outside a step.
  StepPlacement unkept;
};

NotesSteps& Steps() { return Global<NotesSteps>(); }

/// The parents, paths and hit points of the notes stand still while the notes step, so each is
/// placed once a step rather than once for every note. They are few: a search is enough.
/// What it gives holds until the next reading.
const StepPlacement& PlacementOfStep(const Transform& transform) {
  NotesSteps& steps = Steps();
  const auto known = std::ranges::find(steps.placements, &transform, &StepPlacement::transform);
  if (known != steps.placements.end()) return *known;
  const StepPlacement placement{&transform, transform.localToWorldMatrix(), transform.rect()};
  if (!steps.inStep) return steps.unkept = placement;
  return steps.placements.emplace_back(placement);
}

/// The rectangle of the parent of a note or of its shadow, whose local places the notes set many
/// times a step: the parent stands still meanwhile, so it is measured once.
Rect ParentRectOfStep(const Transform& transform) {
  const Ref<Transform> parent = transform.parent();
  return parent ? PlacementOfStep(*parent).rect : Rect();
}

/// `target`'s world matrix and rectangle through `ancestor`, an ancestor read once a step.
StepPlacement PlacementBelow(const Transform& target, const Transform& ancestor) {
  if (&target == &ancestor) return PlacementOfStep(ancestor);
  const Ref<Transform> parent = target.parent();
  if (!parent) return {&target, target.localToWorldMatrix(), target.rect()};
  const StepPlacement above = PlacementBelow(*parent, ancestor);
  return {&target, target.WorldMatrixIn(above.matrix, above.rect), target.RectIn(above.rect)};
}

std::optional<View> ViewOf(const Canvas& canvas) {
  if (canvas.renderMode != RenderMode::ScreenSpaceCamera) return std::nullopt;
  return View::Of(canvas.drawingCamera().get());
}

Rect RectOnScreen(const StepPlacement& target, const std::optional<View>& view) {
  const Rect& own = target.rect;
  const Vec3 low = target.matrix * Vec4(own.x, own.y, 0, 1);
  const Vec3 high = target.matrix * Vec4(own.max(), 0, 1);
  if (!view) return Rect::FromCorners(low, high);
  return Rect::FromCorners(view->ToPixel(low), view->ToPixel(high));
}

Rect RectOnScreen(const Transform& target, const std::optional<View>& view) {
  return RectOnScreen(StepPlacement{&target, target.localToWorldMatrix(), target.rect()}, view);
}

/// Every note tests itself against the canvas in each step, and nothing moves the canvas or its
/// camera while the notes step: it is read once a step.
const StepCanvas& CanvasOfStep(const Canvas& canvas) {
  NotesSteps& steps = Steps();
  StepCanvas& known = steps.canvas;
  if (known.canvas != &canvas || known.step != steps.current) {
    known.canvas = &canvas;
    known.step = steps.current;
    known.view = ViewOf(canvas);
    known.rect = RectOnScreen(*canvas.transform(), known.view);
  }
  return known;
}

}  // namespace

void NotesObject::BeginStep() {
  NotesSteps& steps = Steps();
  ++steps.current;
  steps.inStep = true;
  steps.placements.clear();
}

void NotesObject::EndStep() {
  NotesSteps& steps = Steps();
  steps.inStep = false;
  steps.placements.clear();
}

Vec3 NotesObject::StepPosition(const Transform& transform) {
  return PlacementOfStep(transform).matrix[3];
}

void NotesObject::Awake() { rectSelf = transform(); }

void NotesObject::FetchParts() const {
  if (const auto* object = static_cast<const GameObject*>(gameObject().object()))
    Prefetch(static_cast<const Transform*>(object->transform().object()));
  for (const OptionalRef<Transform>* part : {&rootMovePositionY, &rectNotesImage, &rootShadow})
    Prefetch(static_cast<const Transform*>(part->object()));
}

Rect NotesObject::CalcRect(const Ref<Transform>& target, const Ref<Canvas>& canvas) {
  return RectOnScreen(*target, ViewOf(*canvas));
}

float NotesObject::MoveRequiredTime() const { return MoveRequiredTimeOf(*initializedParam); }

void NotesObject::Init(Shared<const NotesInitializeParam> param) {
  notesData = param->notesData;
  beatPoint = param->targetPoint;
  initializedParam = param;
  onBeatAction = param->action;
  ResetShadowPosition();
  gameObject()->SetActive(false);
}

TimingType NotesObject::JudgeByWindows(float scale) const {
  const float left = MoveRequiredTime() - timer_;
  const float distance = std::abs(left);
  TimingType chosen = TimingType::None;
  float chosenWindow = 0;
  for (const auto& [timing, milliseconds] : NotesManager::TimingRanges()) {
    const float window = milliseconds * kMillisecond / initializedParam->timeMagnification * scale;
    if (timing == TimingType::Miss) {
      if (left < 0 && distance >= window) return TimingType::Miss;
      continue;
    }
    if (distance <= window && (chosen == TimingType::None || window < chosenWindow)) {
      chosen = timing;
      chosenWindow = window;
    }
  }
  return chosen;
}

TimingType NotesObject::GetCurrentTiming() {
  if (!isMoving_ || isEnded_) return TimingType::None;
  return JudgeByWindows(1);
}

OnBeatNotesResult NotesObject::MakeResult(OnBeatNotesResult::ResultType type, TimingType timing,
                                          const Shared<const NotesData>& row) {
  OnBeatNotesResult result;
  result.resultType = type;
  result.notes = Ref<NotesObject>(this);
  result.notesData = row;
  result.timing = timing;
  result.tapStatus.targetLane = row ? row->lane : NotesLaneType::Top;
  return result;
}

void NotesObject::UpdateTime(float time) {
  const bool wasMoving = isMoving_;
  timer_ += time;
  if (wasMoving) Move();
  if (isEnded_) return;
  if (GetCurrentTiming() == TimingType::Miss) {
    OnBeatNotesResult result =
        MakeResult(OnBeatNotesResult::ResultType::Pass, TimingType::Miss, notesData);
    Report(result);
    isEnded_ = true;
  }
  if (isAutoPerformance) AutoPerformance();
}

void NotesObject::StartMove(float elapsedTimeOffset) {
  initPos = transform()->position();
  if (rootMovePositionY) initPosMoveY = rootMovePositionY->localPosition();
  if (rootBoundLandPoint) initLandPos = rootBoundLandPoint->position();
  if (animator) animator->Play(kRunState);
  isMoving_ = true;
  timer_ = elapsedTimeOffset;
}

OnBeatNotesResult NotesObject::OnBeat(const TapStatus& status) {
  const TimingType timing = GetCurrentTiming();
  OnBeatNotesResult result;
  result.timing = timing;
  result.tapStatus = status;
  if (timing == TimingType::None || status.type != TapStatusType::Tap) return result;
  result.resultType = OnBeatNotesResult::ResultType::Hit;
  result.notes = Ref<NotesObject>(this);
  result.notesData = notesData;
  if (timing != TimingType::Miss) StartBreak();
  isEnded_ = true;
  return result;
}

void NotesObject::Move() {
  const float t = timer_ / MoveRequiredTime();
  switch (notesData->moveType) {
    case MoveType::Straight:
      transform()->SetPosition(CalcPositionMoveStraight(false));
      break;
    case MoveType::Curve:
    case MoveType::ReverseCurve: {
      // The note slides along the lane while its picture carries the rise and fall.
      const Vec3 point = CalcPositionMoveCurve();
      transform()->SetPosition(point);
      if (rootMovePositionY) {
        rootMovePositionY->SetLocalPosition(
            {initPosMoveY.x, transform()->localPosition().y, initPosMoveY.z});
      }
      transform()->SetPosition({point.x, initPos.y, point.z});
      break;
    }
    case MoveType::Bound: {
      const Vec3 point = initializedParam->root->GetBoundPoint(initLandPos, MoveRequiredTime(), t);
      const Vec3 at = transform()->position();
      transform()->SetPosition({point.x, at.y, at.z});
      if (rootMovePositionY) {
        const Vec3 lift = rootMovePositionY->position();
        rootMovePositionY->SetPosition({lift.x, point.y, lift.z});
      }
      break;
    }
    case MoveType::Pendulum:
      break;
  }
  ResetPositionZ();
}

Vec3 NotesObject::CalcPositionMoveStraight(bool XOnly) {
  const float t = timer_ / MoveRequiredTime();
  const Vec3 target = beatPoint ? StepPosition(*beatPoint->transform()) : initPos;
  const Vec3 point = initPos + (target - initPos) * t;
  return XOnly ? Vec3(point.x, initPos.y, initPos.z) : point;
}

Vec3 NotesObject::CalcPositionMoveCurve() {
  const float required = MoveRequiredTime();
  const float t = timer_ / required;
  const Vec3 target = beatPoint ? StepPosition(*beatPoint->transform()) : initPos;
  Vec3 point;
  // A note whose path the field lacks is still made; it takes the plain curve too, as reading the
  // missing path would throw at every step and leave the note frozen at its spawn point.
  if (initializedParam && initializedParam->root) {
    point = initializedParam->root->GetBezieCurvePoint(t);
  } else {
    const Vec3 control{(initPos.x + target.x) / 2, target.y, (initPos.z + target.z) / 2};
    point = NotesSpawnRoot::CalcBezie(initPos, {control}, target, t);
  }
  // Past the hit point the note runs on along the lane at its own speed.
  if (t > 1) point.x += (target.x - initPos.x) / required * (timer_ - required);
  return point;
}

void NotesObject::ResetPositionZ() {
  Transform& note = *transform();
  const Rect parentRect = ParentRectOfStep(note);
  const Vec3 local = note.PositionIn(parentRect);
  note.SetLocalPositionIn({local.x, local.y, 0}, parentRect);
}

void NotesObject::ResetShadowPosition() {
  if (!rootShadow) return;
  const Ref<Transform> parent = transform()->parent();
  if (!parent) return;
  const Vec3 shadow = rootShadow->localPosition();
  rootShadow->SetLocalPosition({shadow.x, shadow.y - parent->localPosition().y, shadow.z});
}

void NotesObject::LiftShadowTo(const Ref<Transform>& layer) {
  if (!rootShadow || shadowLifted_) return;
  shadowOffset_ = rootShadow->localPosition();
  shadowScale_ = rootShadow->localScale;
  rootShadow->SetParent(layer, false);
  shadowLifted_ = true;
  ShowLiftedShadow(gameObject()->activeInHierarchy());
  FollowShadow();
}

void NotesObject::FollowShadow() {
  if (!shadowLifted_ || !rootShadow) return;
  // The note is neither turned nor skewed within its parent, so its place and scale are enough.
  const Transform& note = *transform();
  Transform& shadow = *rootShadow;
  shadow.localScale = shadowScale_ * note.localScale;
  shadow.SetLocalPositionIn(
      note.PositionIn(ParentRectOfStep(note)) + shadowOffset_ * note.localScale,
      ParentRectOfStep(shadow));
}

void NotesObject::ShowLiftedShadow(bool shown) {
  if (shadowLifted_ && rootShadow) rootShadow->gameObject()->SetActive(shown);
}

void NotesObject::OnDestroy() {
  if (shadowLifted_ && rootShadow) Destroy(rootShadow->gameObject());
}

Step NotesObject::BreakPerformanceAsync() {
  isMoving_ = false;
  // Without an animator there is nothing to wait for.
  if (animator) {
    const std::string state = BreakAnimationKey();
    animator->Play(state);
    while (!animator->GetCurrentStateInfo(0).IsName(state)) co_await NextFrame();
    while (animator->GetCurrentStateInfo(0).normalizedTime < 1) co_await NextFrame();
  }
  OnEnd();
}

bool NotesObject::IsOutOfScreen(const Ref<Canvas>& uiCanvas) {
  if (!uiCanvas) return false;
  const StepCanvas& canvas = CanvasOfStep(*uiCanvas);
  const Transform& shown = rectNotesImage ? *rectNotesImage : *transform();
  const Ref<Transform> parent = transform()->parent();
  const Rect note = parent ? RectOnScreen(PlacementBelow(shown, *parent), canvas.view)
                           : RectOnScreen(shown, canvas.view);
  return note.max().x + CorectionValueOutOfScreen < canvas.rect.min().x;
}

bool NotesObject::CheckOutOfScreen(const Ref<Canvas>& uiCanvas) {
  if (!IsOutOfScreen(uiCanvas)) return false;
  if (!isEnded_) {
    OnBeatNotesResult result =
        MakeResult(OnBeatNotesResult::ResultType::Pass, TimingType::Miss, notesData);
    Report(result);
  }
  OnEnd();
  return true;
}

bool NotesObject::IsInRangedDetection() {
  const TimingType timing = GetCurrentTiming();
  return timing != TimingType::Miss && timing != TimingType::None;
}

void NotesObject::Checked(bool flag) {
  isEnded_ = true;
  if (flag) OnEnd();
}

bool NotesObject::CheckLane(NotesLaneType lane) { return notesData && notesData->lane == lane; }

void NotesObject::SetEnableDebugNotesLine(bool enable) {
  if (rootDebugHitLine) rootDebugHitLine->SetActive(enable);
}

void NotesObject::OnChangedPauseGame(bool isPaused) {
  if (!gameObject()->activeInHierarchy()) return;
  if (animator) animator->speed = isPaused ? 0 : 1;
  for (const Ref<ParticleSystem>& particle : particles) {
    if (!particle || !particle->gameObject()->activeInHierarchy()) continue;
    if (isPaused) {
      particle->Pause();
    } else {
      particle->Play();
    }
  }
  for (const Ref<Component>& control : pausedControlObjects) {
    if (control) control->SetEnabled(!isPaused);
  }
}

void NotesObject::AutoPerformance() {
  if (isEnded_ || timer_ < MoveRequiredTime() || !onBeatAction) return;
  TapStatus tap;
  tap.type = TapStatusType::Tap;
  tap.targetLane = notesData->lane;
  OnBeatNotesResult result = OnBeat(tap);
  Report(result);
}

void NotesObject::OnEnd() {
  gameObject()->SetActive(false);
  isEnded_ = true;
  isMoving_ = false;
}

}  // namespace TAVRO::RhythmGame::Notes

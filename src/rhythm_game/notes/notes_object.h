#pragma once

#include "core/prelude.h"
#include "rhythm_game/notes/notes_types.h"

namespace engine {
class Animator;
class ParticleSystem;
class Canvas;
}  // namespace engine

namespace TAVRO::RhythmGame::Notes {

class NotesSpawnRoot;

/// A note on the field. The note manager copies a template for a chart note when its spawn moment
/// comes, starts it and steps it every frame; the note runs along its path to its hit point,
/// judges taps, reports what happens to it and hides itself when done. Note kinds override the
/// virtual operations.
class NotesObject : public Component {
 public:
  /// How a note is set up; kinds with more to know extend it.
  struct NotesInitializeParam {
    virtual ~NotesInitializeParam() = default;

    Shared<const NotesData> notesData;
    /// The hit point, or the boss's waiting point.
    OptionalRef<GameObject> targetPoint;
    Action<OnBeatNotesResult&> action;
    /// The path; none for kinds that spawn at the boss.
    OptionalRef<NotesSpawnRoot> root;
    /// Seconds of travel at speed factor 1.
    float timeRequired = 0;
    float timeMagnification = 1;
  };

  /// How far beyond the canvas's left edge a note's right edge must be to count as gone.
  static constexpr float CorectionValueOutOfScreen = 200.0f;

  virtual std::string BreakAnimationKey() const { return "break"; }
  virtual Shared<const NotesData> CurrentNotesData() const { return notesData; }
  /// Seconds of travel at the note's own speed.
  virtual float MoveRequiredTime() const;
  /// The same, for a note set up with `param`.
  static float MoveRequiredTimeOf(const NotesInitializeParam& param) {
    return param.timeRequired / param.timeMagnification;
  }
  virtual void Init(Shared<const NotesInitializeParam> param);
  virtual TimingType GetCurrentTiming();
  virtual void UpdateTime(float time);
  /// `elapsedTimeOffset`: how late the note starts, so that it still arrives on time.
  virtual void StartMove(float elapsedTimeOffset);
  virtual OnBeatNotesResult OnBeat(const TapStatus& status);
  virtual void Move();
  virtual Vec3 CalcPositionMoveStraight(bool XOnly);
  virtual Step BreakPerformanceAsync();
  /// Reports a note that left the screen unjudged as passed, and ends it.
  virtual bool CheckOutOfScreen(const Ref<Canvas>& uiCanvas);
  virtual bool IsOutOfScreen(const Ref<Canvas>& uiCanvas);
  virtual bool IsInRangedDetection();
  /// Marks the note judged; with `flag` it also hides.
  virtual void Checked(bool flag);
  virtual bool CheckLane(NotesLaneType lane);
  virtual void SetEnableDebugNotesLine(bool enable);
  /// Whether a tap may pick this note.
  virtual bool IsCheckOnBeat() { return !isEnded_; }
  virtual void OnChangedPauseGame(bool isPaused);
  virtual void AutoPerformance();

  void SetAutoPerformance(bool on) { isAutoPerformance = on; }
  void ResetShadowPosition();
  /// Moves the shadow under `layer`, which stands in the note's parent's space and is drawn before
  /// the notes, so that the shadows of a lane join into one draw. From then on the shadow keeps to
  /// the note's place, scale, activity and lifetime.
  void LiftShadowTo(const Ref<Transform>& layer);
  /// Puts a lifted shadow where it would stand as the note's child.
  void FollowShadow();
  const OptionalRef<Transform>& Shadow() const { return rootShadow; }
  Vec3 CalcPositionMoveCurve();
  void ResetPositionZ();
  /// `target`'s rectangle from its world corners; under a canvas drawn by a camera, in screen
  /// points.
  static Rect CalcRect(const Ref<Transform>& target, const Ref<Canvas>& canvas);
  /// A step of the notes' clock, while it lasts: the note layer's canvas, and the parents, paths
  /// and hit points of the notes, are each read once in it.
  class StepScope {
   public:
    StepScope() { BeginStep(); }
    ~StepScope() { EndStep(); }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;
  };
  /// Forgets what the step has read, for whatever moved one of those during it.
  static void BeginStep();
  /// The world position of a transform that the notes read but do not move, as it stood at the
  /// beginning of the step.
  static Vec3 StepPosition(const Transform& transform);
  void OnEnd();
  /// Notes take no debug option of their own: the hit line is shown through
  /// SetEnableDebugNotesLine.
  void SetDebugOptions() {}

  /// Asks for the transforms that a step of the note reads, for the manager to call on a note
  /// ahead of the one it steps. The note's object should have been asked for a little before.
  void FetchParts() const;

  bool isMoving() const { return isMoving_; }
  bool isEnded() const { return isEnded_; }
  float timer() const { return timer_; }

 protected:
  void Awake() override;
  void OnEnable() override { ShowLiftedShadow(true); }
  void OnDisable() override { ShowLiftedShadow(false); }
  void OnDestroy() override;
  static void EndStep();
  /// Sends a result to the manager's forwarder when there is one.
  void Report(OnBeatNotesResult& result) {
    if (onBeatAction) onBeatAction(result);
  }
  /// A result of this note about `row`, with a tap status of the row's lane.
  OnBeatNotesResult MakeResult(OnBeatNotesResult::ResultType type, TimingType timing,
                               const Shared<const NotesData>& row);
  /// The judgement against windows scaled by `scale` (1 for the normal ones).
  TimingType JudgeByWindows(float scale) const;
  void StartBreak() { StartCoroutine(BreakPerformanceAsync()); }
  void SetMoving(bool moving) { isMoving_ = moving; }
  void SetEnded(bool ended) { isEnded_ = ended; }
  void SetTimer(float value) { timer_ = value; }
  void AddTime(float time) { timer_ += time; }

  OptionalRef<Animator> animator;
  OptionalRef<Transform> rootShadow;
  OptionalRef<Transform> rootMovePositionY;
  OptionalRef<Transform> rootRotation;
  OptionalRef<Transform> rootBoundLandPoint;
  OptionalRef<GameObject> rootDebugHitLine;
  OptionalRef<Transform> rectNotesImage;
  Array<Ref<ParticleSystem>> particles;
  Array<Ref<Component>> pausedControlObjects;

  Shared<const NotesData> notesData;
  Action<OnBeatNotesResult&> onBeatAction;
  Vec3 initPos{};
  Vec3 initPosMoveY{};
  Vec3 initLandPos{};
  OptionalRef<GameObject> beatPoint;
  Shared<const NotesInitializeParam> initializedParam;
  OptionalRef<Transform> rectSelf;
  bool isAutoPerformance = false;

 private:
  bool isMoving_ = false;
  float timer_ = 0;
  bool isEnded_ = false;
  bool shadowLifted_ = false;
  /// The lifted shadow's place and scale as the note's child.
  Vec3 shadowOffset_{0};
  Vec3 shadowScale_{1};

  void ShowLiftedShadow(bool shown);
  FIELDS(NotesObject, animator, rootShadow, rootMovePositionY, rootRotation, rootBoundLandPoint,
         rootDebugHitLine, rectNotesImage, particles, pausedControlObjects)
};

}  // namespace TAVRO::RhythmGame::Notes

#pragma once

#include "rhythm_game/notes/notes_object.h"

namespace TAVRO::RhythmGame::Notes {

/// A hold: pressed at its start head, held while the bar passes the hit point, released at its
/// end head. The combo marks along it count as they pass.
class LongTapNotes : public NotesObject {
 public:
  struct LongTapNotesParam : NotesInitializeParam {
    Shared<const NotesData> endNotes;
    std::vector<Shared<const NotesData>> comboUpNotesList;
  };

  /// Frames a started hold survives without being held.
  static constexpr int UnPressedButtonsFrame = 3;

  Shared<const NotesData> CurrentNotesData() const override;
  void Init(Shared<const NotesInitializeParam> param) override;
  TimingType GetCurrentTiming() override;
  void UpdateTime(float time) override;
  void StartMove(float elapsedTimeOffset) override;
  OnBeatNotesResult OnBeat(const TapStatus& status) override;
  void Move() override;
  void SetEnableDebugNotesLine(bool enable) override;
  void AutoPerformance() override;

  /// Ends the hold; with `bExecCallBack` it reports LongHitEnd with `timing`.
  void OnEndLongTap(TimingType timing, bool bExecCallBack);

 private:
  struct ComboMark {
    Shared<const NotesData> row;
    Ref<NotesObject> mark;
    bool collected = false;
  };

  /// Seconds between the heads.
  float HoldLength() const;
  void CollectDueMarks();

  Ref<NotesObject> comboUpNotesTemplate;
  Ref<Transform> rootLine;
  Ref<Transform> rootTapStartNotes;
  Ref<Transform> rootTapEndNotes;
  OptionalRef<Transform> rootHitLineOnEndNotes;
  Ref<Transform> rootComboUpNotes;
  Shared<const NotesData> endNotesData;
  bool isStartLongTap = false;
  int elapsedFrameOnUnPressedButtons = 0;
  std::vector<ComboMark> comboUpNotesList;
  FIELDS(LongTapNotes, comboUpNotesTemplate, rootLine, rootTapStartNotes, rootTapEndNotes,
         rootHitLineOnEndNotes, rootComboUpNotes)
};

/// A note to be tapped on both lanes within its window.
class MultiTapNotes : public NotesObject {
 public:
  void StartMove(float elapsedTimeOffset) override;
  OnBeatNotesResult OnBeat(const TapStatus& status) override;
  void Move() override;
  bool CheckLane(NotesLaneType /*lane*/) override { return true; }
  void AutoPerformance() override;

 private:
  OptionalRef<Transform> rootRotation2;
  /// Top tapped, bottom tapped.
  std::array<bool, 2> checkedTaps{};
  FIELDS(MultiTapNotes, rootRotation2)
};

/// A figure that swings in by its "run" animation, whose middle is the hit moment.
class PendulumNotes : public NotesObject {
 public:
  static constexpr float JustPointOfRunAnimation = 0.5f;

  void Init(Shared<const NotesInitializeParam> param) override;
  void UpdateTime(float time) override;
  void StartMove(float elapsedTimeOffset) override;
  OnBeatNotesResult OnBeat(const TapStatus& status) override;
  bool CheckOutOfScreen(const Ref<Canvas>& uiCanvas) override;

 private:
  void UpdateLinePosition();
  void PlayRunAt(float seconds);

  OptionalRef<Transform> imageChara;
  float runAnimationSpeed = 1;
  Vec3 InitLineLocal{};
  bool isUpdateLine = true;
  float animationLength = 0;
  FIELDS(PendulumNotes, imageChara, runAnimationSpeed)
};

}  // namespace TAVRO::RhythmGame::Notes

// The notes that are not struck for a judgement of their own: hurdles to avoid, presents that
// heal or give score, and the combo marks along a hold.
#pragma once

#include "rhythm_game/notes/notes_object.h"

namespace TAVRO::RhythmGame::Notes {

class ColliderObject;

/// A hurdle: touching it on the runner's lane costs life and the combo. Taps never pick it.
class ObstacleNotes : public NotesObject {
 public:
  void Init(Shared<const NotesInitializeParam> param) override;
  /// A tenth of the normal windows; the step in which it passes its hit point is Perfect.
  TimingType GetCurrentTiming() override;
  void UpdateTime(float time) override;
  OnBeatNotesResult OnBeat(const TapStatus& status) override;
  bool CheckOutOfScreen(const Ref<Canvas>& uiCanvas) override;
  bool IsInRangedDetection() override { return GetCurrentTiming() == TimingType::Perfect; }
  bool IsCheckOnBeat() override { return false; }
  void AutoPerformance() override;

 private:
  OptionalRef<ColliderObject> collider;
  float prevTime = 0;
  bool isPlayedAutoPerformance = false;
  FIELDS(ObstacleNotes, collider)
};

/// What the two presents share: a tap in a Perfect, Great or Nice window takes it, and it breaks
/// whenever it is marked judged.
class PresentNotes : public NotesObject {
 public:
  OnBeatNotesResult OnBeat(const TapStatus& status) override;
  bool IsInRangedDetection() override { return IsGoodTiming(GetCurrentTiming()); }
  void Checked(bool flag) override;

 private:
  FIELDS(PresentNotes)
};

/// A present that heals.
class HealingNotes : public PresentNotes {
  FIELDS(HealingNotes)
};

/// A present that gives score.
class ScoreUpNotes : public PresentNotes {
  FIELDS(ScoreUpNotes)
};

/// A mark along a hold; the hold collects it.
class ComboUpNotes : public NotesObject {
  FIELDS(ComboUpNotes)
};

}  // namespace TAVRO::RhythmGame::Notes

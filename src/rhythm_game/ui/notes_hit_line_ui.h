#pragma once

#include "core/prelude.h"

namespace TAVRO::RhythmGame::UI {

/// The debug bands over the hit marks: one for each judgement window, as wide as a note travels
/// in it, and a narrow one for the hurdles' window. Hidden until the debug timing display asks.
class NotesHitLineUI : public Component {
 public:
  void SetEnableLines(bool enable);
  /// Sizes the bands to the judgement windows at the note speed.
  void SetHitZone();

 private:
  void Start() override;

  Ref<GameObject> rootLineDebug;
  Array<Ref<Transform>> debugLines;
  OptionalRef<Transform> obstacleLine;
  FIELDS(NotesHitLineUI, rootLineDebug, debugLines, obstacleLine)
};

}  // namespace TAVRO::RhythmGame::UI

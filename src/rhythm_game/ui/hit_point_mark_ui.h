#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class Animation;
}

namespace TAVRO::RhythmGame::UI {

/// How far a note of speed factor 1 travels through each judgement window but Miss, either side
/// of its mark, smallest window first.
std::vector<float> JudgementZoneWidths();
/// Gives `zones` those widths from the last zone backwards, through `apply`.
void SizeZonesFromLast(const Array<Ref<Transform>>& zones,
                       void (*apply)(const Ref<Transform>&, float));

/// The mark at a lane's hit point; its point is where the lane's notes run to. The debug zones
/// show the judgement windows.
class HitPointMarkUI : public Component {
 public:
  const Ref<Transform>& HitPoint() const { return rootHitPoint; }
  /// Runs or stops the mark's animation with the game.
  void SetEnableAnimation(bool enable);
  /// Sizes the debug zones to the judgement windows at the note speed.
  void SetHitZone();
  bool EnableDebug() const { return rootDebug && rootDebug->activeSelf(); }
  void SetEnableDebug(bool enable);

 private:
  Ref<Animation> animationMain;
  Ref<Transform> rootHitPoint;
  OptionalRef<GameObject> rootDebug;
  Array<Ref<Transform>> debugHitZoneList;
  FIELDS(HitPointMarkUI, animationMain, rootHitPoint, rootDebug, debugHitZoneList)
};

}  // namespace TAVRO::RhythmGame::UI

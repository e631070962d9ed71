#pragma once

#include "core/prelude.h"

namespace engine {
class Animation;
}

namespace TAVRO::RhythmGame::UI {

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
  OptionalRef<Animation> animationMain;
  Ref<Transform> rootHitPoint;
  OptionalRef<GameObject> rootDebug;
  Array<Ref<Transform>> debugHitZoneList;
  FIELDS(HitPointMarkUI, animationMain, rootHitPoint, rootDebug, debugHitZoneList)
};

}  // namespace TAVRO::RhythmGame::UI

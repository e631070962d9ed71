#pragma once

#include "core/behaviour/behaviour_base.h"

namespace TAVRO::RoomDate {

/// The host of a date scene's command steps, placed in each date scene: the steps end with the
/// scene, so a room that is left leaves nothing running behind. While a script moves from one
/// room to the other both are loaded for a moment; the newest host is the one in use.
class RoomDateCoroutineManager : public BehaviourBase {
 public:
  static Ref<RoomDateCoroutineManager> Instance();
  /// Starts `step` on the scene's host; nothing runs when the scene has none.
  static Coroutine Run(Step step);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  FIELDS(RoomDateCoroutineManager)
};

}  // namespace TAVRO::RoomDate

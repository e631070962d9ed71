#pragma once

#include "core/behaviour/singleton_base.h"

namespace TAVRO::RoomDate {

/// The host of a date scene's command steps, placed in each date scene: the steps end with the
/// scene, so a room that is left leaves nothing running behind.
class RoomDateCoroutineManager : public SingletonBase<RoomDateCoroutineManager> {
 public:
  /// Starts `step` on the scene's host; nothing runs when the scene has none.
  static Coroutine Run(Step step);
  FIELDS(RoomDateCoroutineManager)
};

}  // namespace TAVRO::RoomDate

#pragma once

#include <map>

#include "room_date/direction/direction_base.h"

namespace TAVRO::RoomDate::Direction {

/// Starts, tracks and ends the effects of one engine run, one of each number at a time.
class DirectionManager : public Object {
 public:
  static bool IsOneShot(DirectionId id);
  static bool IsUi(DirectionId id);

  void Start(Ref<Main> engine, DirectionId id, float time, Color color, bool bBgOnly, float blurSize,
             int screenNum);
  void End(DirectionId id);
  void EndAll();
  bool IsExecute(DirectionId id) const { return objects.contains(id); }
  void OnFinished(DirectionId id) { End(id); }

 private:
  Ref<Transform> ParentFor(const Ref<Main>& engine, DirectionId id, int screenNum) const;

  std::map<DirectionId, Ref<RoomDateDirectionBase>> objects;
};

}  // namespace TAVRO::RoomDate::Direction

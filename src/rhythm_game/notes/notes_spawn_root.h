#pragma once

#include <vector>

#include "core/prelude.h"

namespace TAVRO::RhythmGame::Notes {

/// A note path of the field: where its notes are made and start, where it ends, and how a curved
/// or bouncing flight bends.
class NotesSpawnRoot : public Component {
 public:
  NESTED_ENUM(RootType, None = 0, StraightLineToTopLane, StraightLineToBottomLane,
              StraightLineToMiddleLane, BoundLineToBottomLane, PendulumToTopLane,
              PendulumToBottomLane, CurveLineTopToTop, CurveLineTopToBottom, CurveLineBottomToTop,
              CurveLineBottomToBottom)

  RootType Type() const { return type; }
  /// The notes of this path are made under it. (Not "Start", which every component has.)
  const Ref<Transform>& StartRoot() const { return start; }
  const Ref<Transform>& End() const { return end; }

  /// The point at `t` (clamped to 0..1) of the curve through the path's points; the zero vector
  /// for a path without mid points.
  Vec3 GetBezieCurvePoint(float t) const;
  /// The point at `t` of a flight of `moveTime` seconds that bounces off `boundPoint`'s height.
  Vec3 GetBoundPoint(Vec3 boundPoint, float moveTime, float t) const;

  static Vec3 CalcBezie(Vec3 start, const std::vector<Vec3>& mids, Vec3 end, float t);
  static Vec3 CalcBound(Vec3 start, Vec3 boundPoint, Vec3 end, int boundCount,
                        float adjustBoundMoveTime, float moveTime, float t);

  /// For previewing the path while it is laid out; play never reads it.
  float simulationValue = 0;

 protected:
  void Awake() override { rectSelf = transform(); }

 private:
  RootType type = RootType::None;
  Ref<Transform> start;
  Ref<Transform> end;
  Array<Ref<Transform>> midPoints;
  /// Its own rectangle, taken when it wakes.
  OptionalRef<Transform> rectSelf;
  int baseBoundCount = 1;
  /// 0 bounces once over the flight; 1 stretches the bounce over twice the flight.
  float adjustBoundMoveTime = 0;
  FIELDS(NotesSpawnRoot, type, start, end, midPoints, rectSelf, simulationValue, baseBoundCount,
         adjustBoundMoveTime)
};

/// Where the boss enters from, where it waits and where it rushes to.
class BossSpawnRoot : public Component {
 public:
  const Ref<Transform>& StartPoint() const { return startPoint; }
  const Ref<Transform>& WaitPoint() const { return waitPoint; }
  const Ref<Transform>& RushPoint() const { return rushPoint; }

 private:
  Ref<Transform> startPoint;
  Ref<Transform> waitPoint;
  Ref<Transform> rushPoint;
  FIELDS(BossSpawnRoot, startPoint, waitPoint, rushPoint)
};

}  // namespace TAVRO::RhythmGame::Notes

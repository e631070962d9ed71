#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class NavMeshSurface;

enum class NavMeshPathStatus {
  PathComplete,  ///< The way reaches the destination.
  PathPartial,   ///< The destination cannot be reached: the way ends as near to it as it can.
  PathInvalid,   ///< There is no way.
};

/// Walks its object over the ground of a NavMeshSurface, around what stands in the way. Its
/// position is the point of its feet; its front, -z as the models face, turns toward where it
/// walks.
///
/// A way is searched for at once and, when it is too long to find within one frame's share,
/// over the frames that follow. The agent speeds up, turns corners and slows to a stop at the
/// end, where the way is done and `hasPath` turns false. Moving the object by hand puts the
/// agent where it was moved.
class NavMeshAgent : public Component {
 public:
  /// Sets out for the point of the ground nearest `target`. False, with nothing changed, when the
  /// agent is off the ground or no ground lies near the target.
  bool SetDestination(Vec3 target);
  /// Drops the way; the agent keeps its velocity until it is set.
  void ResetPath();

  bool pathPending() const { return pending_; }
  bool hasPath() const { return !corners_.empty(); }
  NavMeshPathStatus pathStatus() const { return status_; }
  /// Along the way from here; infinite while it is being searched for, 0 with no way.
  float remainingDistance() const;
  bool isOnNavMesh();
  /// Where the way ends.
  Vec3 destination() const { return destination_; }

  Vec3 velocity{0};
  float speed = 3.5f;          ///< Units a second at most.
  float acceleration = 8;      ///< Units a second squared, speeding up and slowing down.
  float angularSpeed = 120;    ///< Degrees a second.
  float stoppingDistance = 0;  ///< The way is done this near its end.
  float radius = 0.3f;
  float height = 1.6f;
  bool isStopped = false;  ///< Holds the agent where it is, keeping its way.
  bool updateRotation = true;
  FIELDS(NavMeshAgent, velocity, speed, acceleration, angularSpeed, stoppingDistance, radius,
         height, isStopped, updateRotation)

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  /// Finds the agent's place on the ground when it has none, was moved, or the ground changed.
  bool Place();
  /// Stands the agent at `point`; true.
  bool Settle(const NavPoint& point);
  void Search();
  void Walk(float seconds);
  void Turn(float seconds);
  void Arrive();

  Ref<NavMeshSurface> surface_;
  std::unique_ptr<NavQuery> query_;
  int surfaceRevision_ = 0;
  NavPoint point_;
  /// The object's position as the agent last left it, to tell when it was moved by hand.
  Vec3 placedAt_{0};
  bool placed_ = false;
  bool pending_ = false;
  std::vector<Vec3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathComplete;
  Vec3 destination_{0};
};

}  // namespace engine

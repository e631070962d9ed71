#include "engine/nav/nav_mesh_agent.h"

#include <cmath>
#include <limits>

#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/transform.h"
#include "engine/step/time.h"

namespace engine {
namespace {

/// Polygons searched in one frame; a room's ways take a few dozen.
constexpr int kSearchShare = 256;
/// A destination is taken within this far of the ground, across and up or down.
constexpr Vec3 kDestinationReach{2, 4, 2};
/// A corner this near counts as passed.
constexpr float kCornerReach = 0.1f;
/// The end of the way this near counts as reached.
constexpr float kArrived = 0.01f;

float Across(Vec3 from, Vec3 to) { return glm::length(Vec2(to.x - from.x, to.z - from.z)); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float most) {
  const Vec3 gap = to - from;
  const float length = glm::length(gap);
  return length <= most ? to : from + gap * (most / length);
}

}  // namespace

COMPONENT(NavMeshAgent)

bool NavMeshAgent::isOnNavMesh() { return Place(); }

bool NavMeshAgent::Place() {
  const Vec3 here = transform()->position();
  const bool sameGround = placed_ && surface_ && surface_->isActiveAndEnabled() &&
                          surface_->revision() == surfaceRevision_;
  if (sameGround && here == placedAt_) return true;
  const Vec3 reach(radius * 2, height, radius * 2);
  // Moved by hand: onto the ground it stands on, when it is still over it.
  if (sameGround) {
    if (const std::optional<NavPoint> point = query_->Nearest(here, reach)) return Settle(*point);
  }
  placed_ = false;
  for (NavMeshSurface* surface : NavMeshSurface::Enabled()) {
    const std::optional<NavPoint> point = surface->Nearest(here, reach);
    if (!point) continue;
    surface_ = surface;
    surfaceRevision_ = surface->revision();
    query_ = std::make_unique<NavQuery>(*surface->navMesh());
    return Settle(*point);
  }
  return false;
}

bool NavMeshAgent::Settle(const NavPoint& point) {
  point_ = point;
  transform()->SetPosition(point_.position);
  placedAt_ = transform()->position();
  placed_ = true;
  return true;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  if (!isActiveAndEnabled() || !Place()) return false;
  const std::optional<NavPoint> goal = query_->Nearest(target, kDestinationReach);
  if (!goal || !query_->BeginRoute(point_, *goal)) return false;
  destination_ = goal->position;
  corners_.clear();
  pending_ = true;
  Search();
  return true;
}

void NavMeshAgent::Search() {
  const std::optional<NavRoute> route = query_->ContinueRoute(kSearchShare);
  if (!route) return;
  pending_ = false;
  corners_ = route->corners;
  if (corners_.empty()) {
    status_ = NavMeshPathStatus::PathInvalid;
    return;
  }
  status_ = route->complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  destination_ = corners_.back();
}

void NavMeshAgent::ResetPath() {
  pending_ = false;
  corners_.clear();
}

float NavMeshAgent::remainingDistance() const {
  if (pending_) return std::numeric_limits<float>::infinity();
  float distance = 0;
  Vec3 from = point_.position;
  for (const Vec3& corner : corners_) {
    distance += glm::distance(from, corner);
    from = corner;
  }
  return distance;
}

void NavMeshAgent::OnDisable() {
  ResetPath();
  velocity = Vec3(0);
}

void NavMeshAgent::Update() {
  if (!Place()) {
    ResetPath();
    return;
  }
  if (pending_) Search();
  // A held agent stands still, and sets off again from rest.
  if (isStopped) velocity = Vec3(0);
  if (pending_ || !hasPath() || isStopped) return;
  const float seconds = Time::deltaTime();
  Walk(seconds);
  if (updateRotation) Turn(seconds);
}

void NavMeshAgent::Walk(float seconds) {
  while (corners_.size() > 1 && Across(point_.position, corners_.front()) < kCornerReach) {
    corners_.erase(corners_.begin());
  }
  const float left = remainingDistance() - stoppingDistance;
  if (left < kArrived) {
    Arrive();
    return;
  }
  const Vec3 corner = corners_.front();
  Vec3 toward(corner.x - point_.position.x, 0, corner.z - point_.position.z);
  const float toCorner = glm::length(toward);
  if (toCorner > 0) toward /= toCorner;
  // Slow down in time to stop at the end: at a steady deceleration, v² = 2ad.
  const float wanted = std::min(speed, std::sqrt(2 * acceleration * left));
  velocity = MoveTowards(velocity, toward * wanted, acceleration * seconds);
  Vec3 step = velocity * seconds;
  // The last stretch ends at the end, not past it.
  if (corners_.size() == 1 && glm::length(step) > left) step = toward * left;
  Settle(query_->MoveAlongSurface(point_, point_.position + step));
  if (remainingDistance() - stoppingDistance < kArrived) Arrive();
}

void NavMeshAgent::Arrive() {
  corners_.clear();
  velocity = Vec3(0);
}

void NavMeshAgent::Turn(float seconds) {
  const Vec3 ahead(velocity.x, 0, velocity.z);
  if (ahead == Vec3(0)) return;
  // The models face -z, toward a camera that looks along +z, as LookAtHead's heads do.
  const Quat facing = LookRotation(-ahead);
  const Quat now = transform()->rotation();
  const float angle = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(now, facing)))));
  const float share = angle > 0 ? std::min(1.0f, angularSpeed * seconds / angle) : 1;
  transform()->SetRotation(glm::slerp(now, facing, share));
}

}  // namespace engine

#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>

namespace engine {
namespace {

/// Polygons a search may hold open at once; a room has a few dozen.
constexpr int kSearchNodes = 2048;
/// The longest way, in polygons, and in corners along it.
constexpr int kLongestRoute = 256;
/// Polygons crossed by one step along the ground.
constexpr int kStepPolygons = 16;

struct FreeMesh {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct FreeQuery {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

}  // namespace

struct NavMesh::Detail {
  std::unique_ptr<dtNavMesh, FreeMesh> mesh{dtAllocNavMesh()};
};

struct NavQuery::Detail {
  std::unique_ptr<dtNavMeshQuery, FreeQuery> query{dtAllocNavMeshQuery()};
  dtQueryFilter filter;
};

NavMesh::NavMesh() : detail_(std::make_unique<Detail>()) {}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Load(std::vector<unsigned char> data) {
  if (data.empty()) return nullptr;
  std::unique_ptr<NavMesh> navMesh(new NavMesh());
  // The mesh frees what it is given, with Detour's own allocator.
  auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
  std::memcpy(copy, data.data(), data.size());
  if (dtStatusFailed(
          navMesh->detail_->mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
    dtFree(copy);
    return nullptr;
  }
  return navMesh;
}

NavQuery::NavQuery(const NavMesh& mesh) : detail_(std::make_unique<Detail>()) {
  detail_->query->init(mesh.detail_->mesh.get(), kSearchNodes);
  detail_->filter.setIncludeFlags(NavMesh::kWalkable);
}

NavQuery::~NavQuery() = default;

std::optional<NavPoint> NavQuery::Nearest(Vec3 point, Vec3 reach) const {
  dtPolyRef polygon = 0;
  Vec3 nearest{0};
  detail_->query->findNearestPoly(&point.x, &reach.x, &detail_->filter, &polygon, &nearest.x);
  if (polygon == 0) return std::nullopt;
  return NavPoint{polygon, nearest};
}

NavPoint NavQuery::MoveAlongSurface(const NavPoint& from, Vec3 to) const {
  Vec3 reached = from.position;
  dtPolyRef visited[kStepPolygons];
  int visitedCount = 0;
  const dtStatus status = detail_->query->moveAlongSurface(
      static_cast<dtPolyRef>(from.polygon), &from.position.x, &to.x, &detail_->filter, &reached.x,
      visited, &visitedCount, kStepPolygons);
  if (dtStatusFailed(status) || visitedCount == 0) return from;
  const dtPolyRef polygon = visited[visitedCount - 1];
  // The move keeps to the polygons' plane; the detail mesh gives the ground's height there.
  float height = reached.y;
  if (dtStatusSucceed(detail_->query->getPolyHeight(polygon, &reached.x, &height))) {
    reached.y = height;
  }
  return {polygon, reached};
}

bool NavQuery::BeginRoute(const NavPoint& from, const NavPoint& to) {
  from_ = from;
  to_ = to;
  // A search begun is in progress, or done at once when both ends share a polygon.
  searching_ = !dtStatusFailed(detail_->query->initSlicedFindPath(
      static_cast<dtPolyRef>(from.polygon), static_cast<dtPolyRef>(to.polygon), &from.position.x,
      &to.position.x, &detail_->filter));
  return searching_;
}

std::optional<NavRoute> NavQuery::ContinueRoute(int iterations) {
  if (!searching_) return NavRoute{{}, false};
  dtNavMeshQuery& query = *detail_->query;
  const dtStatus progress = query.updateSlicedFindPath(iterations, nullptr);
  if (dtStatusInProgress(progress)) return std::nullopt;
  searching_ = false;
  dtPolyRef polygons[kLongestRoute];
  int polygonCount = 0;
  const dtStatus found = query.finalizeSlicedFindPath(polygons, &polygonCount, kLongestRoute);
  if (dtStatusFailed(found) || polygonCount == 0) return NavRoute{{}, false};
  NavRoute route;
  route.complete =
      polygons[polygonCount - 1] == to_.polygon && !dtStatusDetail(found, DT_PARTIAL_RESULT);
  // A way that stops short ends at the point of its last polygon nearest the goal.
  Vec3 end = to_.position;
  if (!route.complete)
    query.closestPointOnPoly(polygons[polygonCount - 1], &to_.position.x, &end.x, nullptr);
  float corners[kLongestRoute * 3];
  int cornerCount = 0;
  query.findStraightPath(&from_.position.x, &end.x, polygons, polygonCount, corners, nullptr,
                         nullptr, &cornerCount, kLongestRoute);
  // The first corner is where the search began.
  for (int corner = 1; corner < cornerCount; ++corner)
    route.corners.push_back(ToVec3(&corners[corner * 3]));
  if (route.corners.empty()) route.corners.push_back(end);
  return route;
}

}  // namespace engine

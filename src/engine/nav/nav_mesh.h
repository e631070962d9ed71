#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Triangles in world units, counter-clockwise seen from the front (the side one may stand on).
struct NavGeometry {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;
};

/// The walker a mesh is baked for, and how finely the ground is sampled.
struct NavBakeSettings {
  float agentRadius = 0.3f;
  float agentHeight = 1.6f;
  float maxClimb = 0.3f;  ///< The highest step walked up or down.
  float maxSlope = 45;    ///< Degrees.
  float cellSize = 0.05f;
  float cellHeight = 0.02f;
};

/// A point on the mesh and the polygon under it.
struct NavPoint {
  uint64_t polygon = 0;
  Vec3 position{0};
};

/// A way from one point to another: the corners to walk through, the last being the end.
struct NavRoute {
  std::vector<Vec3> corners;
  /// False when the goal cannot be reached and the route ends as near to it as the mesh allows.
  bool complete = true;
};

/// The walkable ground of a scene: convex polygons and their neighbours. Searched through a
/// NavQuery.
class NavMesh {
 public:
  /// The flag of every polygon one may walk on.
  static constexpr uint16_t kWalkable = 1;

  /// The mesh over the ground of `geometry`, where a walker fits and can step; empty when none.
  static std::vector<unsigned char> Bake(const NavGeometry& geometry,
                                         const NavBakeSettings& settings);
  /// Null when `data` is no baked mesh.
  static std::unique_ptr<NavMesh> Load(std::vector<unsigned char> data);
  ~NavMesh();

 private:
  friend class NavQuery;
  struct Detail;

  NavMesh();

  std::unique_ptr<Detail> detail_;
};

/// Searches one mesh, which must outlive it. Each walker has its own, as a search that takes
/// several frames keeps its state here.
class NavQuery {
 public:
  explicit NavQuery(const NavMesh& mesh);
  ~NavQuery();

  /// The nearest point of the mesh within `reach` of `point` along each axis.
  std::optional<NavPoint> Nearest(Vec3 point, Vec3 reach) const;
  /// `to` as far as the ground from `from` allows, sliding along the edges it meets.
  NavPoint MoveAlongSurface(const NavPoint& from, Vec3 to) const;

  /// Starts a search for a way; false when it cannot start.
  bool BeginRoute(const NavPoint& from, const NavPoint& to);
  /// Searches on for at most `iterations` polygons; the route once found, else nothing.
  /// A search that fails gives a route with no corners.
  std::optional<NavRoute> ContinueRoute(int iterations);
  bool isSearching() const { return searching_; }

 private:
  struct Detail;

  std::unique_ptr<Detail> detail_;
  NavPoint from_;
  NavPoint to_;
  bool searching_ = false;
};

}  // namespace engine

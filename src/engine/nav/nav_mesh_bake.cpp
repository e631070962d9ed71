/*
 * Turns loose triangles into the bytes of a Detour mesh through a chain of Recast stages, each
 * feeding the next. Triangles become columns of cells, the cells become regions shrunk by the
 * walker's radius, and the regions' outlines become convex polygons with height detail. One
 * config, worked out from the settings and the geometry's bounds, is shared by the stages. A stage
 * that fails ends the bake with an empty vector, which NavMesh::Load answers with null.
 */
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

/// Corners of a polygon at most; Detour's own limit.
constexpr int kVerticesPerPolygon = 6;
/// Islands smaller than this many cells are dropped, and regions smaller than the second merged.
constexpr int kSmallestIsland = 8 * 8;
// At a cell size of 0.05, 64 cells cover 0.16 square units and 400 cells cover 1.
constexpr int kMergedRegion = 20 * 20;
/// How far, in cells, an outline may stray from the cells it follows.
constexpr float kOutlineError = 1.3f;
/// The longest edge of an outline, in world units.
constexpr float kLongestEdge = 12;
/// The height detail is sampled every this many cells, and kept within one cell height.
constexpr float kDetailSpacing = 6;
constexpr float kDetailError = 1;

// Makes a deleter type of a Recast free function, so that an early return releases whatever was
// allocated.
template <class T, void (*Free)(T*)>
struct Freed {
  void operator()(T* item) const { Free(item); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactField =
    std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

rcConfig ConfigFor(const NavGeometry& geometry, const NavBakeSettings& settings) {
  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.maxSlope;
  // Height and radius round up and climb rounds down, so that rounding never admits a gap too
  // tight or a step too high. With cells 0.05 wide and 0.02 high, a radius of 0.32 is 6.4 cells
  // and becomes 7, while a climb of 0.31 is 15.5 and becomes 15.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(kLongestEdge / config.cs);
  config.maxSimplificationError = kOutlineError;
  config.minRegionArea = kSmallestIsland;
  config.mergeRegionArea = kMergedRegion;
  config.maxVertsPerPoly = kVerticesPerPolygon;
  config.detailSampleDist = config.cs * kDetailSpacing;
  config.detailSampleMaxError = config.ch * kDetailError;
  // Needs at least one position, which Bake's index check ensures. Recast reads a flat run of
  // floats, so Vec3 must stay three packed floats.
  rcCalcBounds(&geometry.positions[0].x, static_cast<int>(geometry.positions.size()), config.bmin,
               config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

/// Which triangles face up or down steeply enough to stand on. Either way up counts, so that the
/// winding of a model does not matter: the underside of a floor is covered and dropped as too low.
std::vector<unsigned char> WalkableAreas(const NavGeometry& geometry, float maxSlope) {
  // The vertical part of a unit normal is the cosine of the slope. At 45 degrees the limit is
  // about 0.707, so a 30 degree ramp (0.866) passes and a 60 degree one (0.5) does not.
  const float leastUpward = std::cos(glm::radians(maxSlope));
  std::vector<unsigned char> areas(geometry.indices.size() / 3, RC_NULL_AREA);
  for (size_t triangle = 0; triangle < areas.size(); ++triangle) {
    const Vec3& a = geometry.positions[geometry.indices[triangle * 3]];
    const Vec3& b = geometry.positions[geometry.indices[triangle * 3 + 1]];
    const Vec3& c = geometry.positions[geometry.indices[triangle * 3 + 2]];
    const Vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // A triangle without area has no normal: testing the length first avoids dividing by zero.
    if (length > 0 && std::abs(normal.y) / length >= leastUpward)
      areas[triangle] = RC_WALKABLE_AREA;
  }
  return areas;
}

bool Rasterise(rcContext& context, const NavGeometry& geometry, const rcConfig& config,
               rcHeightfield& field) {
  if (!rcCreateHeightfield(&context, field, config.width, config.height, config.bmin, config.bmax,
                           config.cs, config.ch)) {
    return false;
  }
  const std::vector<unsigned char> areas = WalkableAreas(geometry, config.walkableSlopeAngle);
  std::vector<int> triangles(geometry.indices.begin(), geometry.indices.end());
  // Unwalkable triangles are rasterised too, since walls must block the ground even though nobody
  // stands on them.
  if (!rcRasterizeTriangles(&context, &geometry.positions[0].x,
                            static_cast<int>(geometry.positions.size()), triangles.data(),
                            areas.data(), static_cast<int>(areas.size()), field,
                            config.walkableClimb)) {
    return false;
  }
  // The order matters: this filter makes low obstacles beside walkable ground walkable, and run
  // later it could restore spans that the next two reject for a steep drop or too little headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, field);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, field);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, field);
  return true;
}

bool Partition(rcContext& context, const rcConfig& config, rcHeightfield& field,
               rcCompactHeightfield& compact) {
  // Erosion comes before the regions, so that the mesh keeps a radius away from walls and an agent
  // can be moved over it as a point. The regions grow from the distance field, which must exist
  // first. The border is 0, as the scene is one tile.
  return rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, field,
                                   compact) &&
         rcErodeWalkableArea(&context, config.walkableRadius, compact) &&
         rcBuildDistanceField(&context, compact) &&
         rcBuildRegions(&context, compact, 0, config.minRegionArea, config.mergeRegionArea);
}

bool Outline(rcContext& context, const rcConfig& config, rcCompactHeightfield& compact,
             rcPolyMesh& polygons, rcPolyMeshDetail& detail) {
  const Contours contours(rcAllocContourSet());
  return contours &&
         rcBuildContours(&context, compact, config.maxSimplificationError, config.maxEdgeLen,
                         *contours) &&
         rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, polygons) &&
         rcBuildPolyMeshDetail(&context, polygons, compact, config.detailSampleDist,
                               config.detailSampleMaxError, detail);
}

std::vector<unsigned char> Serialise(const rcConfig& config, const NavBakeSettings& settings,
                                     rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
  // NavQuery's filter includes only polygons flagged kWalkable, so one left at 0 is neither found
  // nor crossed.
  for (int polygon = 0; polygon < polygons.npolys; ++polygon) {
    polygons.flags[polygon] = polygons.areas[polygon] == RC_WALKABLE_AREA ? NavMesh::kWalkable : 0;
  }
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = polygons.flags;
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  std::memcpy(params.bmin, polygons.bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, polygons.bmax, sizeof(params.bmax));
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  // Detour allocated this buffer, so the bytes are copied out and it goes back through dtFree.
  std::vector<unsigned char> bytes(data, data + size);
  dtFree(data);
  return bytes;
}

}  // namespace

std::vector<unsigned char> NavMesh::Bake(const NavGeometry& geometry,
                                         const NavBakeSettings& settings) {
  const auto inside = [&](uint32_t index) { return index < geometry.positions.size(); };
  if (geometry.indices.size() < 3 || geometry.indices.size() % 3 != 0 ||
      !std::ranges::all_of(geometry.indices, inside)) {
    return {};
  }
  rcContext context(false);
  const rcConfig config = ConfigFor(geometry, settings);
  const Heightfield field(rcAllocHeightfield());
  const CompactField compact(rcAllocCompactHeightfield());
  const PolyMesh polygons(rcAllocPolyMesh());
  const DetailMesh detail(rcAllocPolyMeshDetail());
  // The null checks must stay ahead of the stages, which dereference these pointers. A bake
  // without polygons counts as a failure here.
  if (!field || !compact || !polygons || !detail || !Rasterise(context, geometry, config, *field) ||
      !Partition(context, config, *field, *compact) ||
      !Outline(context, config, *compact, *polygons, *detail) || polygons->npolys == 0) {
    return {};
  }
  return Serialise(config, settings, *polygons, *detail);
}

}  // namespace engine

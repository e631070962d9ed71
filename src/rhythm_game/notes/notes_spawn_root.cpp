/*
 * Works out where a note is along its path, as a Bezier curve or as a bounce. The member methods
 * gather the path's positions through NotesObject::StepPosition, so that notes stepped together
 * see the path as it stood when the step began, and pass them to static functions that need no
 * component.
 */
#include "rhythm_game/notes/notes_spawn_root.h"

#include <cmath>
#include <numbers>

#include "rhythm_game/notes/notes_object.h"

namespace TAVRO::RhythmGame::Notes {

COMPONENT(NotesSpawnRoot)
COMPONENT(BossSpawnRoot)

Vec3 NotesSpawnRoot::GetBezieCurvePoint(float t) const {
  std::vector<Vec3> mids;
  for (const Ref<Transform>& mid : midPoints) mids.push_back(NotesObject::StepPosition(*mid));
  return CalcBezie(NotesObject::StepPosition(*start), mids, NotesObject::StepPosition(*end), t);
}

Vec3 NotesSpawnRoot::GetBoundPoint(Vec3 boundPoint, float moveTime, float t) const {
  return CalcBound(NotesObject::StepPosition(*start), boundPoint, NotesObject::StepPosition(*end),
                   baseBoundCount, adjustBoundMoveTime, moveTime, t);
}

// De Casteljau: one level of linear steps at a time until one point is left.
Vec3 NotesSpawnRoot::CalcBezie(Vec3 start, const std::vector<Vec3>& mids, Vec3 end, float t) {
  if (mids.empty()) return Vec3(0);
  const float u = std::clamp(t, 0.0f, 1.0f);
  std::vector<Vec3> points{start};
  points.insert(points.end(), mids.begin(), mids.end());
  points.push_back(end);
  while (points.size() > 1) {
    // Going upwards in place works because points[i + 1] still holds the old level when points[i]
    // is written.
    for (size_t i = 0; i + 1 < points.size(); ++i) points[i] += (points[i + 1] - points[i]) * u;
    points.pop_back();
  }
  return points.front();
}

Vec3 NotesSpawnRoot::CalcBound(Vec3 start, Vec3 boundPoint, Vec3 end, int boundCount,
                               float adjustBoundMoveTime, float moveTime, float t) {
  // moveTime cancels out but must not be 0. With one bounce and an adjustment of 0 the phase runs
  // from 0 to pi, touching boundPoint's height at t = 0.5; with 1 it ends at pi / 2, touching at t
  // = 1. Unlike the curve, t is not clamped.
  const float phase = moveTime / (adjustBoundMoveTime * moveTime + moveTime) * 0.5f *
                      static_cast<float>(boundCount) * 2 * std::numbers::pi_v<float> * t;
  // The bounce always travels towards smaller x, by the straight-line distance.
  const float x = start.x - glm::length(end - start) * t;
  const float y = start.y + (boundPoint.y - start.y) * (1 - std::abs(std::cos(phase)));
  return {x, y, start.z};
}

}  // namespace TAVRO::RhythmGame::Notes

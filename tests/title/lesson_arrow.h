// How a player reads a lesson's pointing arrow: it stands outside what it points at, its tip at
// that target's edge, pointing in, and all of it is on the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/widgets/button.h"
#include "title/tutorial/tutorial_arrow.h"

namespace LessonArrow {

using TAVRO::Tutorial::Arrow;

/// How far from its target's edge a tip may stand, in pixels of a 1080-row screen: the hint's
/// pull back along the arrow, and a lesson's small gap.
constexpr float kNearTheEdge = 48;
/// How much further than that the target may begin along the arrow: a tip off a corner meets the
/// target's sides at a slant.
constexpr float kPointingSlack = 1.5f;
/// The arrow's head, as fractions of its length: its base behind the tip, and how far its corners
/// stand out.
constexpr float kHeadBase = 0.4f;
constexpr float kHeadHalfWidth = 0.37f;

/// The components of that kind on the objects shown now.
template <class T>
std::vector<Ref<T>> Shown() {
  std::vector<Ref<T>> shown;
  for (const Ref<GameObject>& root : Scenes::AllRoots()) {
    for (const Ref<T>& found : root->GetComponentsInChildren<T>())
      if (found->gameObject()->activeInHierarchy()) shown.push_back(found);
  }
  return shown;
}

inline Vec2 OnScreen(const Transform& transform, Vec3 local) {
  return engine::WorldToScreenPoint(engine::CameraOf(transform), transform.TransformPoint(local));
}

inline float DistanceToEdge(const Rect& rect, Vec2 point) {
  const float outsideX = std::max({rect.x - point.x, 0.0f, point.x - rect.max().x});
  const float outsideY = std::max({rect.y - point.y, 0.0f, point.y - rect.max().y});
  if (outsideX > 0 || outsideY > 0) return std::hypot(outsideX, outsideY);
  return std::min(
      {point.x - rect.x, rect.max().x - point.x, point.y - rect.y, rect.max().y - point.y});
}

/// How far along the ray from `from` the rectangle begins; infinite when the ray misses it.
inline float DistanceAlongTo(const Rect& rect, Vec2 from, Vec2 heading) {
  constexpr float kMissed = std::numeric_limits<float>::infinity();
  float enter = 0;
  float leave = kMissed;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = axis == 0 ? rect.x : rect.y;
    const float high = axis == 0 ? rect.max().x : rect.max().y;
    if (std::abs(heading[axis]) < 1e-6f) {
      if (from[axis] < low || from[axis] > high) return kMissed;
      continue;
    }
    const float a = (low - from[axis]) / heading[axis];
    const float b = (high - from[axis]) / heading[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? enter : kMissed;
}

/// The lesson's holes and the buttons shown now, as rectangles on screen.
inline std::vector<Rect> ShownControls() {
  std::vector<Rect> shown;
  for (const Ref<ReverseMask>& hole : Shown<ReverseMask>())
    shown.push_back(engine::ScreenRect(*hole->transform()));
  for (const Ref<Button>& button : Shown<Button>())
    shown.push_back(engine::ScreenRect(*button->transform()));
  return shown;
}

/// The rectangle on screen that the arrow points at: what it was aimed at, or else the smallest
/// hole or button that it points into from close by, or else the hole or button nearest to it.
inline std::optional<Rect> TargetOf(const Arrow& arrow, Vec2 at, Vec2 heading, float near) {
  if (arrow.Target()) return engine::ScreenRect(*arrow.Target());
  std::optional<Rect> pointedInto;
  std::optional<Rect> nearest;
  for (const Rect& control : ShownControls()) {
    if (DistanceAlongTo(control, at, heading) <= near * kPointingSlack &&
        (!pointedInto || control.width * control.height < pointedInto->width * pointedInto->height))
      pointedInto = control;
    if (!nearest || DistanceToEdge(control, at) < DistanceToEdge(*nearest, at)) nearest = control;
  }
  return pointedInto ? pointedInto : nearest;
}

/// What is wrong with the way the arrow points, or nothing. Its own origin is where it is placed:
/// the drawn arrow's end nearer to it is its tip.
inline std::string FaultOf(const Arrow& arrow) {
  const Ref<Transform> body = arrow.transform()->Find("Body");
  if (!body) return "the arrow has no body";
  const Vec2 at = OnScreen(*arrow.transform(), Vec3(0));
  const Rect drawn = body->rect();
  const Vec2 left = OnScreen(*body, {drawn.x, drawn.center().y, 0});
  const Vec2 right = OnScreen(*body, {drawn.max().x, drawn.center().y, 0});
  const bool leftIsTip = glm::distance(left, at) < glm::distance(right, at);
  const Vec2 tip = leftIsTip ? left : right;
  const Vec2 tail = leftIsTip ? right : left;
  const Vec2 heading = glm::normalize(tip - tail);
  const float near = kNearTheEdge * Screen::height() / 1080.0f;
  std::string faults;
  // The drawn arrow's tip, tail and the corners of its head, with a pixel's slack for one that
  // lies on the screen's edge.
  const Rect screen{-1, -1, Screen::width() + 2.0f, Screen::height() + 2.0f};
  const Vec2 across = Vec2{-(tip - tail).y, (tip - tail).x} * kHeadHalfWidth;
  const Vec2 base = tip + (tail - tip) * kHeadBase;
  for (const Vec2 outline : {tip, tail, base + across, base - across}) {
    if (!screen.Contains(outline)) {
      faults += "; it runs off the screen";
      break;
    }
  }
  const std::optional<Rect> target = TargetOf(arrow, at, heading, near);
  if (!target) faults += "; it points at nothing";
  // Top stands at the target's centre, as a hint to sweep over it; the others at an edge.
  const bool centred = arrow.Dir() == Arrow::ArrowDir::Top;
  if (target && (centred ? !target->Contains(at) : DistanceToEdge(*target, at) > near))
    faults += fmt::format("; its tip stands at {},{}, away from its target {},{} {}x{}", at.x, at.y,
                          target->x, target->y, target->width, target->height);
  if (target && DistanceAlongTo(*target, at, heading) > near * kPointingSlack)
    faults += "; it points away from its target";
  if (target && !centred && target->Contains(tail)) faults += "; it lies across its target";
  return faults.empty() ? "" : faults.substr(2);
}

}  // namespace LessonArrow

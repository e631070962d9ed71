#include "title/tutorial/tutorial_arrow.h"

#include "engine/render/screen.h"
#include "engine/ui/graphics/screen_space.h"

namespace TAVRO::Tutorial {
namespace {

struct Direction {
  float degrees;
  Vec2 anchor;  // Of the target's rectangle, from its lower left corner.
};

// Unturned, the arrow points to the right from its tip at its origin. BottomRight turns it to point
// down and to the right, so it stands at the target's upper left corner, outside it, pointing in.
constexpr Direction kDirections[] = {
    {-45, {0, 1}}, {225, {1, 1}}, {45, {0, 0}}, {135, {1, 0}}, {90, {0.5f, 0.5f}},
};

using Dir = Arrow::ArrowDir;

/// Each corner direction, then the ones mirrored across the target's vertical axis, its horizontal
/// axis and both; the centre has no other.
std::vector<Dir> WaysToShow(Dir asked) {
  switch (asked) {
    case Dir::BottomRight:
      return {Dir::BottomRight, Dir::BottomLeft, Dir::TopRight, Dir::TopLeft};
    case Dir::BottomLeft:
      return {Dir::BottomLeft, Dir::BottomRight, Dir::TopLeft, Dir::TopRight};
    case Dir::TopRight:
      return {Dir::TopRight, Dir::TopLeft, Dir::BottomRight, Dir::BottomLeft};
    case Dir::TopLeft:
      return {Dir::TopLeft, Dir::TopRight, Dir::BottomLeft, Dir::BottomRight};
    case Dir::Top:
      break;
  }
  return {asked};
}

// The drawn arrow's outline: how far its hints pull it back from its tip, and, as fractions of its
// length, the base of its head behind the tip and how far the head's corners stand out.
constexpr float kHintPullBack = 28;
constexpr float kHeadBase = 0.4f;
constexpr float kHeadHalfWidth = 0.37f;

constexpr std::string_view kAnimationNames[] = {"Tutorial_Arrow_Tap", "Tutorial_Arrow_LongTap",
                                                "Tutorial_Arrow_Swipe"};

}  // namespace

COMPONENT(Arrow)

// A value outside the table keeps the direction too: placed by it, the arrow would have no corner.
void Arrow::SetDir(int direction) {
  if (direction >= 0 && direction < static_cast<int>(std::size(kDirections))) {
    dir = static_cast<ArrowDir>(direction);
    transform()->localEulerAngles = {0, 0, kDirections[direction].degrees};
  }
  SetTarget(target, offsetX, offsetY);
}

void Arrow::SetTarget(Ref<Transform> newTarget, float x, float y) {
  target = std::move(newTarget);
  offsetX = x;
  offsetY = y;
  if (!target) {
    transform()->SetLocalPosition({x, y, 0});
    return;
  }
  const Vec2 local = AnchorOf(dir) + Vec2{x, y};
  PlaceAtWorld(target->TransformPoint(Vec3(local, 0)));
  keepOnScreen = true;
}

Vec2 Arrow::AnchorOf(ArrowDir way) const {
  const Rect rect = target->rect();
  const Vec2 anchor = kDirections[ToInt(way)].anchor;
  return {rect.x + rect.width * anchor.x, rect.y + rect.height * anchor.y};
}

// Once the lesson has placed the arrow, and perhaps moved it on from its target's corner or into
// another camera's view. A window here takes any shape, unlike a phone's screen that the lessons'
// directions were chosen for: a target by its edge may leave no room on the side the lesson chose,
// and an arrow that ran off the screen would point at nothing a player can see.
void Arrow::LateUpdate() {
  if (!std::exchange(keepOnScreen, false) || !target || FitsTheScreen()) return;
  const Ref<Camera> targetCamera = engine::CameraOf(*target);
  const auto anchorOnScreen = [&](ArrowDir way) {
    const Vec2 local = AnchorOf(way) + Vec2{offsetX, offsetY};
    return engine::WorldToScreenPoint(targetCamera, target->TransformPoint(Vec3(local, 0)));
  };
  const Vec3 placed = transform()->position();
  const Vec2 placedOnScreen = engine::WorldToScreenPoint(engine::CameraOf(*transform()), placed);
  for (const ArrowDir way : WaysToShow(dir)) {
    transform()->localEulerAngles = {0, 0, kDirections[ToInt(way)].degrees};
    const Vec2 moved = placedOnScreen + anchorOnScreen(way) - anchorOnScreen(dir);
    PlaceAtWorld(engine::ScreenToWorldPoint(*transform(), moved));
    if (FitsTheScreen()) return;
  }
  transform()->localEulerAngles = {0, 0, kDirections[ToInt(dir)].degrees};
  PlaceAtWorld(placed);
}

bool Arrow::FitsTheScreen() const {
  if (!body) return true;
  const float length = body->rect().width;
  const float back = length + kHintPullBack;
  const float base = length * kHeadBase + kHintPullBack;
  const float across = length * kHeadHalfWidth;
  const Ref<Camera> camera = engine::CameraOf(*transform());
  const Rect screen{0, 0, static_cast<float>(Screen::width()),
                    static_cast<float>(Screen::height())};
  for (const Vec2 outline :
       {Vec2{0, 0}, Vec2{-back, 0}, Vec2{-base, across}, Vec2{-base, -across}}) {
    const Vec3 world = transform()->TransformPoint(Vec3(outline, 0));
    if (!screen.Contains(engine::WorldToScreenPoint(camera, world))) return false;
  }
  return true;
}

void Arrow::SetPos(Ref<Transform> at, float x, float y) {
  if (!at) {
    transform()->SetLocalPosition({x, y, 0});
    return;
  }
  PlaceAtWorld(at->TransformPoint(Vec3(x, y, 0)));
}

// Where the world point lies in the parent's space: the arrow's own turn and scale do not move it.
void Arrow::PlaceAtWorld(Vec3 world) {
  const Ref<Transform> parent = transform()->parent();
  const Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
  transform()->SetLocalPosition(local);
}

void Arrow::SetAnimation(ArrowAnimationKey key) {
  const int index = ToInt(key);
  if (anim && index >= 0 && index < static_cast<int>(std::size(kAnimationNames)))
    anim->Play(kAnimationNames[index]);
}

void Arrow::SetLongTapMode() {
  if (anim) anim->Play(kAnimationNames[ToInt(ArrowAnimationKey::LongTap)]);
  UIBase::SetSliderValue(slider, 0);
}

void Arrow::SetSliderActive(bool flag) {
  if (slider) SetActive(slider->gameObject(), flag);
}

void Arrow::SetSliderValue(float value) { UIBase::SetSliderValue(slider, value); }

}  // namespace TAVRO::Tutorial

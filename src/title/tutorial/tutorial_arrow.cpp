#include "title/tutorial/tutorial_arrow.h"

namespace TAVRO::Tutorial {
namespace {

struct Direction {
  float degrees;
  Vec2 anchor;  // Of the target's rectangle, from its lower left corner.
};

// The arrow lies below and to the right for BottomRight, so it points at the upper left corner.
constexpr Direction kDirections[] = {
    {-45, {0, 1}}, {225, {1, 1}}, {45, {0, 0}}, {135, {1, 0}}, {90, {0.5f, 0.5f}},
};

constexpr std::string_view kAnimationNames[] = {"Tutorial_Arrow_Tap", "Tutorial_Arrow_LongTap",
                                                "Tutorial_Arrow_Swipe"};

}  // namespace

COMPONENT(Arrow)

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
    transform()->anchoredPosition = {x, y};
    return;
  }
  const Rect rect = target->rect();
  const Vec2 anchor = kDirections[ToInt(dir)].anchor;
  const Vec2 local{rect.x + rect.width * anchor.x + x, rect.y + rect.height * anchor.y + y};
  PlaceAtWorld(target->TransformPoint(Vec3(local, 0)));
}

void Arrow::SetPos(Ref<Transform> newTarget, float x, float y) {
  if (!newTarget) return;
  PlaceAtWorld(newTarget->TransformPoint(Vec3(x, y, 0)));
}

void Arrow::PlaceAtWorld(Vec3 world) {
  const Ref<Transform> parent = transform()->parent();
  const Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
  transform()->SetLocalPosition(local);
}

void Arrow::SetAnimation(ArrowAnimationKey key) {
  if (anim) anim->Play(kAnimationNames[ToInt(key)]);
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

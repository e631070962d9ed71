#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

struct ColliderList {
  /// Those since disabled leave once their exits have been raised.
  std::vector<Ref<Collider2D>> all;
};

bool TakesPartInTriggers(const Collider2D& collider) {
  return collider.simulated && collider.isActiveAndEnabled();
}

}  // namespace

COMPONENT(Collider2D)
FRAME_SYSTEM(Phase::Animation, Collider2D::RaiseTriggers)

void Collider2D::OnEnable() {
  if (!std::exchange(isListed_, true)) Global<ColliderList>().all.emplace_back(this);
}

Rect Collider2D::LocalBox() const {
  const Rect own = transform()->rect();
  const Vec2 half = (extent == Vec2(0) ? own.size() : extent) / 2.0f;
  return Rect::FromCorners(own.center() + offset - half, own.center() + offset + half);
}

Rect Collider2D::bounds() const {
  const Rect box = LocalBox();
  const Mat4 matrix = transform()->localToWorldMatrix();
  const Vec2 center = matrix * Vec4(box.center(), 0, 1);
  const Vec2 half =
      (glm::abs(Vec2(matrix[0])) * box.width + glm::abs(Vec2(matrix[1])) * box.height) / 2.0f;
  return Rect::FromCorners(center - half, center + half);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  const Rect box = LocalBox();
  const Vec2 local = transform()->InverseTransformPoint(Vec3(point, transform()->position().z));
  return box.Contains(local) &&
         (shape == Shape::Box || glm::length((local - box.center()) / box.size()) <= 0.5f);
}

std::vector<Ref<Collider2D>> Collider2D::OverlapPointAll(Vec2 point, int layerMask) {
  std::vector<Ref<Collider2D>> hits;
  for (const Ref<Collider2D>& collider : Global<ColliderList>().all) {
    const bool inMask =
        (static_cast<unsigned>(layerMask) >> collider->gameObject()->layer & 1u) != 0;
    if (inMask && collider->isActiveAndEnabled() && collider->OverlapPoint(point))
      hits.push_back(collider);
  }
  std::ranges::stable_sort(
      hits, {}, [](const Ref<Collider2D>& hit) { return hit->transform()->position().z; });
  return hits;
}

void Collider2D::RaiseTriggers() {
  auto& colliders = Global<ColliderList>().all;
  for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->UpdateOverlaps();
  std::erase_if(colliders, [](const Ref<Collider2D>& collider) {
    return !(collider->isListed_ =
                 collider->isActiveAndEnabled() || !collider->overlapping_.empty());
  });
}

void Collider2D::UpdateOverlaps() {
  const bool isHeard =
      std::ranges::any_of(gameObject()->components(), [](const Ref<Component>& component) {
        return dynamic_cast<TriggerListener*>(component.get()) != nullptr;
      });
  std::vector<Weak<Collider2D>> now;
  if (isHeard && TakesPartInTriggers(*this)) {
    const Rect own = bounds();
    for (const Ref<Collider2D>& other : Global<ColliderList>().all) {
      if (other->gameObject() != gameObject() && TakesPartInTriggers(*other) &&
          own.Overlaps(other->bounds()))
        now.emplace_back(other);
    }
  }
  const auto isIn = [](const std::vector<Weak<Collider2D>>& list,
                       const Weak<Collider2D>& collider) {
    return std::ranges::count(list, collider.object(), &WeakBase::object) > 0;
  };
  const std::vector<Weak<Collider2D>> before = std::exchange(overlapping_, now);
  for (const Weak<Collider2D>& other : before) {
    if (other.object() && !isIn(now, other)) Notify(&TriggerListener::OnTriggerExit2D, other);
  }
  for (const Weak<Collider2D>& other : now) {
    if (other)
      Notify(isIn(before, other) ? &TriggerListener::OnTriggerStay2D
                                 : &TriggerListener::OnTriggerEnter2D,
             other);
  }
}

void Collider2D::Notify(void (TriggerListener::*event)(const Ref<Collider2D>&),
                        const Ref<Collider2D>& other) {
  for (const Ref<Component>& component : std::vector(gameObject()->components())) {
    if (auto* listener = dynamic_cast<TriggerListener*>(component.get()))
      Guarded([&] { (listener->*event)(other); });
  }
}

}  // namespace engine

/*
 * Answers picking queries on flat colliders and raises their enter, stay and exit events, both
 * from one global list that colliders join in OnEnable. RaiseTriggers first measures the listed
 * colliders, then lets each compare the stored bounds and notify its listeners, and last drops
 * those no longer needed. Picking reads the current transforms instead of the stored bounds.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/object/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/step/frame.h"

namespace engine {
namespace {

struct ColliderList {
  /// Those since disabled leave once their exits have been raised.
  std::vector<Ref<Collider2D>> all;
};

// Asked when measuring and again when comparing, because a listener may disable a collider in
// between.
bool TakesPartInTriggers(const Collider2D& collider) {
  return collider.simulated && collider.isActiveAndEnabled();
}

bool IsPickable(const Collider2D& collider, int layerMask) {
  return LayerMask::Contains(layerMask, collider.gameObject()->layer) &&
         collider.isActiveAndEnabled();
}

/// The sibling indices from the top level down: a later path is drawn later.
std::vector<int> HierarchyPath(const Transform& transform) {
  std::vector<int> path;
  for (const Transform* node = &transform; node; node = node->parent().get()) {
    path.push_back(node->GetSiblingIndex());
  }
  std::ranges::reverse(path);
  return path;
}

}  // namespace

struct Collider2D::Hit {
  Ref<Collider2D> collider;
  float distance;
};

COMPONENT(Collider2D)
// After the animation phase, so that triggers see what clips, tweens and steps moved this frame.
FRAME_SYSTEM(Phase::LateUpdate, Collider2D::RaiseTriggers)

void Collider2D::OnEnable() {
  // The flag outlasts a disable until RaiseTriggers drops the entry, so switching off and on
  // within a frame does not list the collider twice.
  if (!std::exchange(isListed_, true)) Global<ColliderList>().all.emplace_back(this);
}

Rect Collider2D::LocalBox() const {
  const Rect own = transform()->rect();
  // Extent (4, 2) with offset (1, 0) around a middle of (0, 0) spans (-1, -1) to (3, 1).
  const Vec2 half = (extent == Vec2(0) ? own.size() : extent) / 2.0f;
  return Rect::FromCorners(own.center() + offset - half, own.center() + offset + half);
}

Rect Collider2D::bounds() const {
  const Rect box = LocalBox();
  const Mat4 matrix = transform()->localToWorldMatrix();
  const Vec2 center = matrix * Vec4(box.center(), 0, 1);
  // Both turned axes add their absolute share, which gives the upright box around the rotated one:
  // a 2 by 2 box turned by 45 degrees has a half size of about 1.41.
  const Vec2 half =
      (glm::abs(Vec2(matrix[0])) * box.width + glm::abs(Vec2(matrix[1])) * box.height) / 2.0f;
  return Rect::FromCorners(center - half, center + half);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  const Rect box = LocalBox();
  const Vec2 local = transform()->InverseTransformPoint(Vec3(point, transform()->position().z));
  // Dividing by the size turns the ellipse into a circle of radius 0.5. In a 4 by 2 box, the point
  // (2, 0) from the middle lies on the edge, while the corner (2, 1) gives about 0.71 and misses.
  return box.Contains(local) &&
         (shape == Shape::Box || glm::length((local - box.center()) / box.size()) <= 0.5f);
}

std::vector<Ref<Collider2D>> Collider2D::Nearest(std::vector<Hit> hits) {
  std::vector<std::pair<Hit, std::vector<int>>> keyed;
  for (Hit& hit : hits) keyed.emplace_back(hit, HierarchyPath(*hit.collider->transform()));
  std::ranges::sort(keyed, [](const auto& a, const auto& b) {
    if (a.first.distance != b.first.distance) return a.first.distance < b.first.distance;
    // Paths compare element by element and a prefix is the lesser, so the child {0, 1} comes
    // before its parent {0}.
    return a.second > b.second;
  });
  std::vector<Ref<Collider2D>> nearest;
  for (const auto& [hit, path] : keyed) nearest.push_back(hit.collider);
  return nearest;
}

std::vector<Ref<Collider2D>> Collider2D::OverlapPointAll(Vec2 point, int layerMask) {
  std::vector<Hit> hits;
  for (const Ref<Collider2D>& collider : Global<ColliderList>().all) {
    if (IsPickable(*collider, layerMask) && collider->OverlapPoint(point))
      hits.push_back({collider, collider->transform()->position().z});
  }
  return Nearest(std::move(hits));
}

std::vector<Ref<Collider2D>> Collider2D::OverlapPointAll(const Camera& camera, Vec2 screenPoint,
                                                         int layerMask) {
  constexpr float kEdgeOn = 1e-6f;
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  // A ray almost parallel to the colliders' planes would make the division below blow up.
  if (std::abs(ray.direction.z) < kEdgeOn) return {};
  std::vector<Hit> hits;
  for (const Ref<Collider2D>& collider : Global<ColliderList>().all) {
    if (!IsPickable(*collider, layerMask)) continue;
    // From z = -10 with a z direction of 1, a collider at z = 0 is met at 10. A negative result
    // lies behind the ray's origin.
    const float along = (collider->transform()->position().z - ray.origin.z) / ray.direction.z;
    if (along >= 0 && collider->OverlapPoint(ray.origin + ray.direction * along))
      hits.push_back({collider, along});
  }
  return Nearest(std::move(hits));
}

void Collider2D::RaiseTriggers() {
  auto& colliders = Global<ColliderList>().all;
  // Those that a listener enables meanwhile take part from the next frame on.
  const size_t count = colliders.size();
  // Measuring everything first lets all pairs compare the same moment, whatever listeners move
  // afterwards.
  for (size_t i = 0; i < count; ++i) colliders[i]->Measure();
  // Goes by index because a listener that enables a collider appends to this vector, which would
  // invalidate iterators.
  for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->UpdateOverlaps();
  // A collider disabled after its own update still has overlaps, so it stays for one more pass to
  // raise the exits. Storing the result in isListed_ lets OnEnable add a dropped one again.
  std::erase_if(colliders, [](const Ref<Collider2D>& collider) {
    return !(collider->isListed_ =
                 collider->isActiveAndEnabled() || !collider->overlapping_.empty());
  });
}

void Collider2D::Measure() {
  // Without a listener a collider skips its own comparisons, but it is still measured because
  // others may overlap it.
  isHeard_ = std::ranges::any_of(gameObject()->components(), [](const Ref<Component>& component) {
    return dynamic_cast<TriggerListener*>(component.get()) != nullptr;
  });
  takesPart_ = TakesPartInTriggers(*this);
  if (takesPart_) frameBounds_ = bounds();
}

void Collider2D::UpdateOverlaps() {
  std::vector<Weak<Collider2D>> now;
  if (isHeard_ && takesPart_ && TakesPartInTriggers(*this)) {
    for (const Ref<Collider2D>& other : Global<ColliderList>().all) {
      // Comparing the objects rules out the collider itself as well as its siblings on the same
      // object.
      if (other->takesPart_ && other->gameObject() != gameObject() &&
          frameBounds_.Overlaps(other->frameBounds_) && TakesPartInTriggers(*other))
        now.emplace_back(other);
    }
  }
  if (now.empty() && overlapping_.empty()) return;
  const auto isIn = [](const std::vector<Weak<Collider2D>>& list,
                       const Weak<Collider2D>& collider) {
    return std::ranges::count(list, collider.object(), &WeakBase::object) > 0;
  };
  // Listeners may come and go as they hear; each one is asked whether it is still there.
  std::vector<Ref<Component>> listeners;
  for (const Ref<Component>& component : gameObject()->components()) {
    if (dynamic_cast<TriggerListener*>(component.get())) listeners.push_back(component);
  }
  const auto notify = [&](void (TriggerListener::*event)(const Ref<Collider2D>&),
                          const Ref<Collider2D>& other) {
    for (const Ref<Component>& listener : listeners) {
      if (listener)
        Guarded([&] { (dynamic_cast<TriggerListener*>(listener.get())->*event)(other); });
    }
  };
  // With A and B before and B and C now, A gets an exit, then B a stay and C an enter.
  const std::vector<Weak<Collider2D>> before = std::exchange(overlapping_, std::move(now));
  for (const Weak<Collider2D>& other : before) {
    // Tests object() rather than the Weak, so a destroyed collider whose memory remains still gets
    // its exit; a freed one is passed over.
    if (other.object() && !isIn(overlapping_, other))
      notify(&TriggerListener::OnTriggerExit2D, other);
  }
  for (const Weak<Collider2D>& other : std::vector(overlapping_)) {
    // Skips a collider that an earlier listener destroyed in this pass.
    if (other)
      notify(isIn(before, other) ? &TriggerListener::OnTriggerStay2D
                                 : &TriggerListener::OnTriggerEnter2D,
             other);
  }
}

}  // namespace engine

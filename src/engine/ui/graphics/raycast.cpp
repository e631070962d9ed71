#include "engine/ui/graphics/raycast.h"

#include "engine/ui/graphics/draw_order.h"

namespace engine {
namespace {

bool FiltersAccept(const DrawOrder& order, int filter, Vec2 point) {
  for (; filter != DrawOrder::kNone; filter = order.filters()[filter].outer) {
    if (!order.filters()[filter].filter->AcceptsHit(point)) return false;
  }
  return true;
}

}  // namespace

struct ScreenHitTest::Pass {
  Camera* camera;
  View view;
  std::vector<const DrawOrder::Item*> items;  ///< Back to front.
};

ScreenHitTest::ScreenHitTest() : order_(std::make_unique<DrawOrder>()) {
  order_->Collect();
  std::vector<Camera*> cameras = Camera::InDrawingOrder();
  cameras.push_back(nullptr);
  for (Camera* camera : cameras) {
    if (camera && camera->targetTexture) continue;
    passes_.push_back({camera, View::Of(camera), order_->ItemsOf(camera)});
  }
}

ScreenHitTest::~ScreenHitTest() = default;

template <class Visit>
void ScreenHitTest::ForEachOnScreen(Visit visit) const {
  for (const Pass& pass : passes_) {
    for (const DrawOrder::Item* item : pass.items) visit(*item, pass);
  }
}

std::vector<RaycastHit> ScreenHitTest::Raycast(Vec2 screenPoint) const {
  std::vector<RaycastHit> hits;
  ForEachOnScreen([&](const DrawOrder::Item& item, const Pass& pass) {
    const DrawOrder::Scope& scope = item.scope;
    if (!item.graphic->raycastTarget || !scope.blocksRaycasts || !scope.raycasterEnabled) return;
    const std::optional<Vec2> local = pass.view.ToLocal(item.placement.matrix, screenPoint);
    if (local && item.placement.rect.Contains(*local) &&
        order_->ClipBounds(scope.clip, pass.view).Contains(screenPoint) &&
        FiltersAccept(*order_, scope.filter, screenPoint)) {
      hits.push_back({item.graphic, pass.camera});
    }
  });
  std::ranges::reverse(hits);
  return hits;
}

std::vector<VisibleGraphic> ScreenHitTest::VisibleGraphics() const {
  std::vector<VisibleGraphic> visible;
  ForEachOnScreen([&](const DrawOrder::Item& item, const Pass& pass) {
    const Rect shown = pass.view.PixelBounds(item.placement.matrix, item.placement.rect)
                           .Intersection(order_->ClipBounds(item.scope.clip, pass.view));
    if (!shown.IsEmpty()) visible.push_back({item.graphic, shown, item.scope.alpha});
  });
  return visible;
}

std::vector<RaycastHit> Raycast(Vec2 screenPoint) { return ScreenHitTest().Raycast(screenPoint); }

std::vector<VisibleGraphic> VisibleGraphics() { return ScreenHitTest().VisibleGraphics(); }

}  // namespace engine

#include "engine/ui/graphics/raycast.h"

#include "engine/ui/graphics/draw_order.h"

namespace engine {
namespace {

/// Calls `visit(item, camera, view)` for everything on the screen, back to front.
template <class Visit>
void ForEachOnScreen(DrawOrder& order, Visit visit) {
  order.Collect();
  std::vector<Camera*> cameras = Camera::InDrawingOrder();
  cameras.push_back(nullptr);
  for (Camera* camera : cameras) {
    if (camera && camera->targetTexture) continue;
    const View view = View::Of(camera);
    for (const DrawOrder::Item* item : order.ItemsOf(camera)) visit(*item, camera, view);
  }
}

bool FiltersAccept(const DrawOrder& order, int filter, Vec2 point) {
  for (; filter != DrawOrder::kNone; filter = order.filters()[filter].outer) {
    if (!order.filters()[filter].filter->AcceptsHit(point)) return false;
  }
  return true;
}

}  // namespace

std::vector<RaycastHit> Raycast(Vec2 screenPoint) {
  std::vector<RaycastHit> hits;
  DrawOrder order;
  ForEachOnScreen(order, [&](const DrawOrder::Item& item, Camera* camera, const View& view) {
    const DrawOrder::Scope& scope = item.scope;
    if (!item.graphic->raycastTarget || !scope.blocksRaycasts || !scope.raycasterEnabled) return;
    const std::optional<Vec2> local = view.ToLocal(item.placement.matrix, screenPoint);
    if (local && item.placement.rect.Contains(*local) &&
        order.ClipBounds(scope.clip, view).Contains(screenPoint) &&
        FiltersAccept(order, scope.filter, screenPoint)) {
      hits.push_back({item.graphic, camera});
    }
  });
  std::ranges::reverse(hits);
  return hits;
}

std::vector<VisibleGraphic> VisibleGraphics() {
  std::vector<VisibleGraphic> visible;
  DrawOrder order;
  ForEachOnScreen(order, [&](const DrawOrder::Item& item, Camera*, const View& view) {
    const Rect shown = view.PixelBounds(item.placement.matrix, item.placement.rect)
                           .Intersection(order.ClipBounds(item.scope.clip, view));
    if (!shown.IsEmpty()) visible.push_back({item.graphic, shown, item.scope.alpha});
  });
  return visible;
}

}  // namespace engine

/*
 * Answers what lies under a screen point and what can be seen, from one walk of the draw order
 * made in the constructor. That walk is split into passes, one per camera that draws to the screen
 * and a last one for the overlay, so going through passes and items in turn follows the drawing
 * order. Both queries read these passes, and the free functions build a fresh test for a single
 * question.
 */
#include "engine/ui/graphics/raycast.h"

#include "engine/ui/graphics/draw_order.h"

namespace engine {
namespace {

// Walks outward from the innermost filter through the enclosing ones; a single refusal is enough
// to reject the hit.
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
  /// Where the screen falls on each item's plane, beside `items`, once the first point is tested:
  /// a survey tests many.
  mutable std::vector<std::optional<View::PixelsOnPlane>> planes;

  void MakePlanes() const {
    if (planes.size() == items.size()) return;
    planes.reserve(items.size());
    for (const DrawOrder::Item* item : items) {
      // Items that take no hits still get an empty entry, because `Raycast` finds an item's plane
      // by the item's index.
      const bool takesHits = item->graphic->raycastTarget && item->scope.blocksRaycasts &&
                             item->scope.raycasterEnabled;
      planes.push_back(takesHits ? view.PlaneOf(item->placement.matrix) : std::nullopt);
    }
  }
};

ScreenHitTest::ScreenHitTest() : order_(std::make_unique<DrawOrder>()) {
  order_->Collect();
  std::vector<Camera*> cameras = Camera::InDrawingOrder();
  // Null stands for the overlay, and comes last because it is drawn over the cameras.
  cameras.push_back(nullptr);
  for (Camera* camera : cameras) {
    if (camera && camera->targetTexture) continue;
    passes_.push_back({camera, View::Of(camera), order_->ItemsOf(camera)});
  }
}

ScreenHitTest::~ScreenHitTest() = default;

std::vector<RaycastHit> ScreenHitTest::Raycast(Vec2 screenPoint) const {
  std::vector<RaycastHit> hits;
  for (const Pass& pass : passes_) {
    pass.MakePlanes();
    for (size_t i = 0; i < pass.items.size(); ++i) {
      const std::optional<View::PixelsOnPlane>& plane = pass.planes[i];
      const std::optional<Vec2> local = plane ? (*plane)(screenPoint) : std::nullopt;
      const DrawOrder::Item& item = *pass.items[i];
      // The rectangle is tested in the item's own plane, but clip bounds and filters in screen
      // pixels.
      if (local && item.placement.rect.Contains(*local) &&
          order_->ClipBounds(item.scope.clip, pass.view).Contains(screenPoint) &&
          FiltersAccept(*order_, item.scope.filter, screenPoint)) {
        hits.push_back({item.graphic, pass.camera});
      }
    }
  }
  std::ranges::reverse(hits);
  return hits;
}

std::vector<VisibleGraphic> ScreenHitTest::VisibleGraphics() const {
  std::vector<VisibleGraphic> visible;
  for (const Pass& pass : passes_) {
    for (const DrawOrder::Item* item : pass.items) {
      const Rect shown = pass.view.PixelBounds(item->placement.matrix, item->placement.rect)
                             .Intersection(order_->ClipBounds(item->scope.clip, pass.view));
      // Alpha is passed on but not tested, so a fully faded graphic is still listed.
      if (!shown.IsEmpty()) visible.push_back({item->graphic, shown, item->scope.alpha});
    }
  }
  return visible;
}

std::vector<RaycastHit> Raycast(Vec2 screenPoint) { return ScreenHitTest().Raycast(screenPoint); }

std::vector<VisibleGraphic> VisibleGraphics() { return ScreenHitTest().VisibleGraphics(); }

}  // namespace engine

#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Shop::UI {

/// Snaps a horizontal pager of equal pages to the page nearest where a drag ended; a quick flick
/// that would stay on the page turns one page its way. Pages repeat endlessly, as the endless
/// scroller shows them.
class CenterOnChild : public UIBase, public DragHandler {
 public:
  /// A flick of at least this many units in the last frame of a drag turns the page.
  static constexpr float kFlickDistance = 0.5f;

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  /// Back to the first page.
  void ResetTargetPosition();

  /// The page that the snap settles on, and its index among the items.
  Action<Ref<GameObject>> OnCenter;
  Action<int> OnCenterIndex;
  /// Each frame the content covers speed × frame time of the way left, at most all of it.
  float speed = 10;

  /// The item index of page `page` among `count` items, counting back for pages before the first.
  static int ItemIndexOfPage(int page, int count);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool dragging = false;
  float pageWidth = 0;
  int prevPageIndex = 0;
  Vec2 targetPosition{0};
  Vec2 lastDelta{0};
  Ref<ScrollRect> scrollView;
  Ref<GridLayoutGroup> gridLayoutGroup;
  Ref<Transform> container;
};

}  // namespace TAVRO::Shop::UI

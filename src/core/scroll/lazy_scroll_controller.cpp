/*
 * Turns scroll movement into enter and exit callbacks for list entries. The constructor hooks
 * OnScrollValueChanged to the scroll view and Dispose unhooks it. Each call works out the visible
 * band from the content and viewport heights, gathers the entries whose bIn no longer matches it,
 * then flips them and calls back. What onEnter returns is kept in the entry and handed to its
 * onExit.
 */
#include "core/scroll/lazy_scroll_controller.h"

namespace UI {

LazyScrollController::LazyScrollController(const Ref<ScrollRect>& _scrollRect, float _paddingTop,
                                           float _paddingBottom, bool _bReuseItem)
    : scrollRect(_scrollRect),
      paddingTop(_paddingTop),
      paddingBottom(_paddingBottom),
      bReuseItem(_bReuseItem) {
  if (!scrollRect) return;
  scrollRect->onValueChanged.AddListener({this, &LazyScrollController::OnScrollValueChanged});
}

void LazyScrollController::Dispose() {
  if (!scrollRect) return;
  scrollRect->onValueChanged.RemoveListener({this, &LazyScrollController::OnScrollValueChanged});
}

void LazyScrollController::OnScrollValueChanged(Vec2 /*pos*/) {
  if (!scrollRect || !scrollRect->content || !scrollRect->viewport || items.IsNull()) return;
  const float viewHeight = scrollRect->viewport->rect().height;
  // With content 1000 high, a viewport of 400 and position 0.5, offset is 600 * 0.5 = 300; without
  // paddings the band runs from y = -700 up to -300.
  const float offset = (scrollRect->content->rect().height - viewHeight) *
                       (1 - scrollRect->verticalNormalizedPosition());
  const float bottom = -offset - viewHeight - paddingBottom;
  const float top = paddingTop - offset;

  // Sorted out first: the callbacks may change the list, which a walk through it would not survive.
  std::vector<Shared<LazyScrollItem>> crossing;
  for (const Shared<LazyScrollItem>& item : items) {
    if (!item) continue;
    const bool inside = item->pos.y >= bottom && item->pos.y - item->size.y <= top;
    if (inside != item->bIn) crossing.push_back(item);
  }
  for (const Shared<LazyScrollItem>& item : crossing) {
    item->bIn = !item->bIn;
    if (!item->bIn) {
      item->onExit(item->param);
    } else if (item->onEnter) {
      item->param = item->onEnter(item->pos);
    }
  }
  if (!bReuseItem) items.RemoveAll([](const auto& item) { return item && item->bIn; });
}

}  // namespace UI

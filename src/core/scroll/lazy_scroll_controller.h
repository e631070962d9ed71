#pragma once

#include "core/prelude.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace UI {

struct LazyScrollItem {
  /// Makes the entry's view at the given position.
  Func<Ref<Component>, Vec3> onEnter;
  /// Releases the view.
  Action<Ref<Component>> onExit;
  /// y is the entry's top edge: 0 at the top of the content, negative below.
  Vec3 pos{};
  Vec2 size{};
  /// What `onEnter` last gave; it stays after the exit.
  Ref<Component> param;
  bool bIn = false;
};

/// A long vertical list in which only the entries near the viewport have views.
class LazyScrollController : public Object {
 public:
  /// The paddings widen the band in which entries count as visible. Without `_bReuseItem` an entry
  /// leaves the list once shown, and its view stays for good.
  LazyScrollController(const Ref<ScrollRect>& _scrollRect, float _paddingTop, float _paddingBottom,
                       bool _bReuseItem);

  void SetItem(Array<Shared<LazyScrollItem>> _items) { items = std::move(_items); }
  const Array<Shared<LazyScrollItem>>& Items() const { return items; }
  void Dispose();

  /// Runs on every movement. Call it after filling the list, to show the first screen.
  void OnScrollValueChanged(Vec2 pos = {});

 private:
  Array<Shared<LazyScrollItem>> items;
  Weak<ScrollRect> scrollRect;
  float paddingTop;
  float paddingBottom;
  bool bReuseItem;
};

}  // namespace UI

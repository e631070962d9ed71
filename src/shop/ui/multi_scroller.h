#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace TAVRO::Shop::UI {

/// Beside a scroll view inside another: a drag across the way the own view cannot scroll goes to
/// the views around it, so a sideways pager does not stop the list that holds it.
class MultiScroller : public UIBase, public DragHandler {
 public:
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 protected:
  void Start() override;

 private:
  // One handler interface hears the begin, the moves and the end of a drag, so the receivers of
  // all three are the same list.
  std::vector<Ref<Component>> parentDragHandlers;
  Ref<ScrollRect> selfScrollRect;
  bool routeParent = false;
};

}  // namespace TAVRO::Shop::UI

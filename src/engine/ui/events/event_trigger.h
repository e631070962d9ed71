#pragma once

#include "engine/ui/events/pointer_handlers.h"

namespace engine {

/// Hands pointer events to callbacks. It takes presses and clicks from its ancestors always, and
/// drags too: forward them by hand to a scroll view that should still move.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public DragHandler {
 public:
  using Callback = Action<const PointerEventData&>;

  void OnPointerDown(const PointerEventData& data) override { onDown(data); }
  void OnPointerUp(const PointerEventData& data) override { onUp(data); }
  void OnPointerClick(const PointerEventData& data) override { onClick(data); }
  void OnPointerEnter(const PointerEventData& data) override { onEnter(data); }
  void OnPointerExit(const PointerEventData& data) override { onExit(data); }
  void OnInitializePotentialDrag(const PointerEventData& data) override { onPotentialDrag(data); }
  void OnBeginDrag(const PointerEventData& data) override { onBeginDrag(data); }
  void OnDrag(const PointerEventData& data) override { onDrag(data); }
  void OnEndDrag(const PointerEventData& data) override { onEndDrag(data); }

  Callback onDown, onUp, onClick, onEnter, onExit;
  Callback onPotentialDrag, onBeginDrag, onDrag, onEndDrag;
  FIELDS(EventTrigger, onDown, onUp, onClick, onEnter, onExit, onPotentialDrag, onBeginDrag, onDrag,
         onEndDrag)
};

}  // namespace engine

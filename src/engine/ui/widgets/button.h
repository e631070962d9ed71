/*
 * Turns a pointer click into an `onClick` event, but only while the button is interactable.
 */
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData&) override {
    if (IsInteractable()) onClick.Invoke();
  }

  Event<> onClick;
  FIELDS(Button, onClick)
};

}  // namespace engine

#pragma once

#include "core/ui/ui_base.h"

namespace TAVRO::Shop::UI {

/// Hands a click on its object to whoever set `onClick`: for pictures that act when touched but
/// are no buttons, so they take no press tint or sound of their own.
class PointerClickHandler : public UIBase, public engine::PointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& data) override;

  Action<const PointerEventData&> onClick;
  FIELDS(PointerClickHandler, onClick)
};

}  // namespace TAVRO::Shop::UI

/*
 * Passes a click to `onClick`, or does nothing while it is unset.
 */
#include "shop/ui/pointer_click_handler.h"

namespace TAVRO::Shop::UI {

COMPONENT(PointerClickHandler)

void PointerClickHandler::OnPointerClick(const PointerEventData& data) {
  if (onClick) onClick(data);
}

}  // namespace TAVRO::Shop::UI

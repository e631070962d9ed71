/*
 * Writes a product group's title into its heading, if there is one.
 */
#include "shop/ui/category_ui.h"

namespace TAVRO::Shop::UI {

COMPONENT(CategoryUI)

void CategoryUI::Init(std::string title) {
  if (titleText) SetText(titleText, std::move(title));
}

}  // namespace TAVRO::Shop::UI

#include "touch/ui/item_menu/shop/shop_category_line_up.h"

#include <cmath>

namespace TAVRO::SceneTouch::UI::ItemMenu::Shop {

COMPONENT(ShopCategoryLineUp)

void ShopCategoryLineUp::CategoryName(std::string name) { SetText(categoryName, std::move(name)); }

float ShopCategoryLineUp::BlockSize() const {
  if (!gridLayout) return 0;
  const float width = rect ? rect->rect().width : 0;
  // A grid narrower than one cell still lays one product to a row; a count of none per row would
  // divide by zero.
  const float cell = gridLayout->cellSize.x;
  const int perRow = cell > 0 ? std::max(1, static_cast<int>(width / cell)) : 1;
  const int products = static_cast<int>(gridLayout->transform()->childCount());
  const int rows = (products + perRow - 1) / perRow;
  return gridLayout->padding.top + static_cast<float>(rows) * gridLayout->cellSize.y +
         std::max(0.0f, gridLayout->spacing.y * static_cast<float>(rows - 1));
}

}  // namespace TAVRO::SceneTouch::UI::ItemMenu::Shop

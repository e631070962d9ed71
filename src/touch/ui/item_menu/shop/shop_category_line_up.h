#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "engine/ui/layout/grid_layout_group.h"

namespace TAVRO::SceneTouch::UI::ItemMenu::Shop {

/// One group of the gift shop as a block: its name above a grid of products.
class ShopCategoryLineUp : public UIBase {
 public:
  void CategoryName(std::string name);
  /// The block's height: the grid's top inset and its rows of cells with the gaps between them; 0
  /// without a grid.
  float BlockSize() const;

 private:
  OptionalRef<Text> categoryName;
  OptionalRef<GridLayoutGroup> gridLayout;
  OptionalRef<Transform> rect;
  FIELDS(ShopCategoryLineUp, categoryName, gridLayout, rect)
};

}  // namespace TAVRO::SceneTouch::UI::ItemMenu::Shop

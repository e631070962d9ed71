// A group of the gift shop measured as a block of rows.
#include <gtest/gtest.h>

#include "tests/support/engine_test.h"
#include "touch/ui/item_menu/shop/shop_category_line_up.h"

namespace {

using TAVRO::SceneTouch::UI::ItemMenu::Shop::ShopCategoryLineUp;

// Lays out a category block from markup for each pair of grid width and product count, and
// compares the size it reports with one worked out by hand. It then sets the heading and reads it
// back from the text inside the block.
class TouchShopBlockTest : public EngineTest {};

TEST_F(TouchShopBlockTest, ABlockHoldsItsRowsOfCellsWithTheGapsBetweenThem) {
  // Cells of 100 x 120 with gaps of 8 between rows, below a top inset of 6.
  const struct {
    // Five cells of 100 fill 500, so the gap of 10 across is not counted (with it they would need
    // 540). Widths 50 and 0 still give one column.
    int gridWidth;
    int products;
    // 11 products at five to a row take 3 rows: 6 + 3 * 120 + 2 * 8 = 382. No products leave the
    // inset of 6 alone.
    float size;
  } cases[] = {{500, 0, 6},    {500, 5, 126}, {500, 6, 254},
               {500, 11, 382}, {50, 2, 254},  {0, 1, 126}};
  for (const auto& c : cases) {
    std::string products;
    for (int i = 0; i < c.products; ++i) products += R"(<Panel size="100 120"/>)";
    const auto block = ShowXml(fmt::format(R"(<Panel name="Block" size="600 900">
        <ShopCategoryLineUp categoryName="#name" gridLayout="#grid" rect="#grid"/>
        <Text id="name" anchor="top" size="600 60" style="body"/>
        <Panel id="grid" anchor="bottom" size="{} 800">
          <GridLayoutGroup cellSize="100 120" spacing="10 8" padding="0 6 0 0"/>
          {}
        </Panel>
      </Panel>)",
                                           c.gridWidth, products))
                           ->GetComponent<ShopCategoryLineUp>();
    ASSERT_TRUE(block);
    EXPECT_FLOAT_EQ(block->BlockSize(), c.size) << c.gridWidth << " wide, " << c.products;
    block->CategoryName("Treats");
    EXPECT_EQ(block->GetComponentInChildren<Text>(true)->text, "Treats");
  }
}

}  // namespace

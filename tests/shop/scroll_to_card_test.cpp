// A list of the shop scrolled to one of its cards, as an entry for a lineup or an item type asks.
#include <gtest/gtest.h>

#include <cmath>

#include "shop/ui/product_list.h"
#include "tests/support/engine_test.h"

namespace ScrollToCardTest {
namespace {

using ScrollToCardTest = EngineTest;

TEST_F(ScrollToCardTest, TheCardComesUpWhereTheListAllowsAndAShortListStaysAtItsTop) {
  const struct {
    int contentHeight, cardDepth;
    float position;
  } cases[] = {
      {600, 300, 1},      // as tall as its view: nothing to scroll
      {400, 100, 1},      // shorter still
      {1600, 500, 0.5f},  // the card's top half way down what can be scrolled
      {1600, 1400, 0},    // below the last screen: as far as the list goes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contentHeight);
    const Ref<GameObject> shown = ShowXml(fmt::format(
        R"(<ScrollRect name="List" size="400 600" style="hit-area" content="#content">
             <Panel id="content" name="Content" anchor="fill-top" pivot="0.5 1" size="0 {}">
               <Panel name="Card" anchor="top" pivot="0.5 1" pos="0 -{}" size="300 100"/>
             </Panel>
           </ScrollRect>)",
        c.contentHeight, c.cardDepth));
    driver.Frames(1);
    const auto list = Find<ScrollRect>("List");
    const auto card = Find<Transform>("Card");
    namespace Shop = TAVRO::Shop::UI;
    Shop::ScrollToTopEdge(list, Shop::BottomEdgeIn(list->content, card), Shop::HeightOf(card));
    const float position = list->verticalNormalizedPosition();
    EXPECT_FALSE(std::isnan(position));
    EXPECT_NEAR(position, c.position, 0.01f);
    Destroy(shown);
    driver.Frames(1);
  }
}

}  // namespace
}  // namespace ScrollToCardTest

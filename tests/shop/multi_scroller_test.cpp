// The nested-scroll router beside a sideways pager inside an upright list.
#include <gtest/gtest.h>

#include "engine/ui/widgets/scroll_rect.h"
#include "tests/support/engine_test.h"

namespace {

class MultiScrollerTest : public EngineTest {
 protected:
  // Both scrollers have 1800 to travel along their own axis: the list shows 600 of 2400 in height,
  // the pager 600 of 2400 in width. The router sits on the inner one, where the drags begin.
  void SetUp() override {
    EngineTest::SetUp();
    const Ref<GameObject> shown = ShowXml(R"(<Panel name="Shown" anchor="fill">
  <ScrollRect name="List" size="800 600" style="hit-area" viewport="#listView" content="#listContent" horizontal="false">
    <RectMask id="listView" name="ListView" anchor="fill">
      <Panel id="listContent" name="ListContent" anchor="top" pivot="0.5 1" size="800 2400" color="@mist">
        <ScrollRect name="Pager" anchor="top" size="600 300" style="hit-area" viewport="#pagerView" content="#pagerContent" horizontal="true" vertical="false">
          <Shop.UI.MultiScroller/>
          <RectMask id="pagerView" name="PagerView" anchor="fill">
            <Panel id="pagerContent" name="PagerContent" anchor="left" pivot="0 0.5" size="2400 300" color="@rose"/>
          </RectMask>
        </ScrollRect>
      </Panel>
    </RectMask>
  </ScrollRect>
</Panel>)");
    list = Find<ScrollRect>(shown, "List");
    pager = Find<ScrollRect>(shown, "Pager");
  }

  // Searches inactive children too and returns the first with that name that carries a T, or null,
  // which the test asserts on first.
  template <typename T>
  static Ref<T> Find(const Ref<GameObject>& root, const std::string& name) {
    for (const Ref<T>& found : root->GetComponentsInChildren<T>(true))
      if (found->gameObject()->name == name) return found;
    return nullptr;
  }

  Ref<ScrollRect> list, pager;
};

TEST_F(MultiScrollerTest, AnUprightDragOnThePagerMovesTheListAloneAndASidewaysOneThePagerAlone) {
  ASSERT_TRUE(list && pager);
  // 400 sideways outweighs 60 upright, so the whole drag goes to the pager and the list must stay
  // at exactly 0.
  driver.Drag("Pager", Vec2(-400, 60));
  EXPECT_LT(pager->content->anchoredPosition.x, -100.0f);
  EXPECT_EQ(list->content->anchoredPosition.y, 0.0f);

  pager->StopMovement();  // its glide after the swipe is not what is looked at
  // Compared for equality after the upright drag, so the pager must be at rest before this is
  // read.
  const float pagerAt = pager->content->anchoredPosition.x;
  driver.Drag("Pager", Vec2(-120, 400));
  EXPECT_GT(list->content->anchoredPosition.y, 100.0f);
  EXPECT_EQ(pager->content->anchoredPosition.x, pagerAt);
}

}  // namespace

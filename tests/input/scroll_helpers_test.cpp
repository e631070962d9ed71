/*
 * Tests the scrolling helpers on the gallery's list and on a nested pair of views. The lazy list
 * is judged by its enter and exit callbacks, which keep the set of living rows up to date. The
 * others are judged by scroll positions and by the colour of the bar's handle. A vertical position
 * of 1 is the top and 0 the bottom.
 */
#include "core/scroll/child_scroll_rect.h"
#include "core/scroll/lazy_scroll_controller.h"
#include "core/scroll/scroll_bar_auto_hide.h"
#include "core/scroll/scroll_rect_extension.h"
#include "tests/input/gallery_test.h"

namespace {

class ScrollHelpersTest : public GalleryTest {
 protected:
  /// Rows 100 high in the gallery's list, which shows 700.
  Ref<UI::LazyScrollController> MakeLazyList(int rows, bool reuse) {
    DestroyImmediate(GameObject::Find("Strip"));
    Page()->content->SetHeight(rows * 100.0f);
    Array<Shared<UI::LazyScrollItem>> items = std::vector<Shared<UI::LazyScrollItem>>(rows);
    for (int row = 0; row < rows; ++row) {
      const auto& item = items[row] = MakeShared<UI::LazyScrollItem>();
      item->pos.y = row * -100.0f;
      item->size.y = 100;
      item->onEnter = {kNoOwner, [this, row](Vec3) {
                         // Entering a row that has not left since its last entry fails here, so
                         // each test using the list also checks for rows made twice. The empty
                         // reference returned means no real widget is built.
                         EXPECT_TRUE(alive.insert(row).second);
                         return Ref<Component>();
                       }};
      item->onExit = {kNoOwner, [this, row](Ref<Component>) { alive.erase(row); }};
    }
    const auto list = New<UI::LazyScrollController>(Page(), 0, 0, reuse);
    list->SetItem(items);
    // Called by hand so that the first rows enter before anything has scrolled.
    list->OnScrollValueChanged();
    return list;
  }

  void ScrollTo(float position) {
    Page()->SetVerticalNormalizedPosition(position);
    driver.Frames(3);
  }
  static Ref<ScrollRect> Page() { return Find<ScrollRect>("Page"); }

  std::set<int> alive;
};

TEST_F(ScrollHelpersTest, OfTenThousandRowsOnlyTheVisibleAreAlive) {
  const auto list = MakeLazyList(10000, true);
  // The 700 in view hold rows 0 to 6, and row 7, which starts exactly at 700, counts too.
  EXPECT_THAT(alive, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  for (int flick = 0; flick < 5; ++flick) {
    driver.Drag("Page", {0, 400}, 0.1f);
    EXPECT_LE(alive.size(), 9u);
  }
  EXPECT_FALSE(alive.contains(0));
  ScrollTo(0);
  EXPECT_TRUE(alive.contains(9999));
  ScrollTo(1);
  EXPECT_THAT(alive, testing::AllOf(testing::Contains(0), testing::SizeIs(testing::Le(8))));
}

// The 14 rows are 1400 high, twice the view, so the top and the bottom together touch them all.
// None may leave, and coming back to the top must not enter the first rows again.
TEST_F(ScrollHelpersTest, WithoutReuseARowIsMadeOnceAndStays) {
  const auto list = MakeLazyList(14, false);
  ScrollTo(0);
  ScrollTo(1);
  EXPECT_EQ(alive.size(), 14u);
}

TEST_F(ScrollHelpersTest, AStillBarFadesInRealTimeAndOnlyARealMoveBringsItBack) {
  // Game time stands still from here on, so the bar can fade only if it counts real time.
  Time::SetTimeScale(0);
  const auto autoHide = Page()->gameObject()->AddComponent<UI::ScrollBarAutoHide>();
  // The scroll view's own bars are looked up on the first frame and watched from the next enable.
  driver.Frames();
  autoHide->SetEnabled(false);
  autoHide->SetEnabled(true);
  const auto handle = Page()->verticalScrollbar->handleRect->GetComponent<Graphic>();
  driver.Seconds(0.9f);
  EXPECT_GT(handle->color.a, 0.5f);
  driver.Seconds(0.3f);
  EXPECT_EQ(handle->color.a, 0);
  // Scrolling to 0.95 is too small a move to bring the bar back; going on to 0.8 is enough.
  ScrollTo(0.95f);
  EXPECT_EQ(handle->color.a, 0);
  ScrollTo(0.8f);
  EXPECT_GT(handle->color.a, 0);
}

TEST_F(ScrollHelpersTest, MoveVerticalEndsExactlyAtItsTarget) {
  for (float target : {0.5f, 1.0f}) {
    Run(ScrollRectExtension::MoveVertical(Page(), target));
    EXPECT_NEAR(Page()->verticalNormalizedPosition(), target, 1e-5);
  }
}

TEST_F(ScrollHelpersTest, AChildViewHandsVerticalGesturesToItsParent) {
  ShowXml(R"(
    <ScrollRect name="Outer" size="600 600" content="#tall" inertia="false">
      <Panel id="tall" anchor="fill-top" size="0 2000">
        <ChildScrollRect name="Inner" anchor="fill-top" size="0 600" color="@sky" content="#wide"
                         horizontal="true" vertical="false" inertia="false">
          <Panel id="wide" anchor="fill-left" size="2000 0"/>
        </ChildScrollRect>
      </Panel>
    </ScrollRect>)");
  const auto outer = Find<ScrollRect>("Outer");
  const auto inner = Find<ChildScrollRect>("Inner");
  inner->SetParent(outer);
  // The larger part of the movement picks the view. At 200 across and 50 down the inner view moves
  // and the outer stays exactly at 1; the second drag, 50 across and 200 down, does the reverse.
  // Neither view has inertia, so the positions hold still after each release.
  driver.Drag("Inner", {-200, 50});
  const float across = inner->horizontalNormalizedPosition();
  EXPECT_GT(across, 0.1f);
  EXPECT_EQ(outer->verticalNormalizedPosition(), 1);

  driver.Drag("Inner", {-50, 200});
  EXPECT_EQ(inner->horizontalNormalizedPosition(), across);
  EXPECT_LT(outer->verticalNormalizedPosition(), 0.9f);
  EXPECT_FALSE(inner->isDragging() || outer->isDragging());
}

}  // namespace

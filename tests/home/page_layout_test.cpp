/*
 * Shows two pieces of the home's event list on their own: the row of page marks, and the list
 * itself opened and closed with parts of its layout taken out. The marks are judged by which are
 * lit, the list by whether it still counts as open after Close.
 */
#include "home/events/event_list_ui.h"
#include "home/events/page_layout_ui.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::SceneHome::UI::EventList::Page;
using TAVRO::SceneHome::UI::EventList::PageLayoutUI;

class PageLayoutTest : public EngineTest {
 protected:
  // Destroyed marks leave at the end of the frame.
  void Update() { Run(OneFrame()); }
  static Step OneFrame() { co_await NextFrame(); }
  // One entry for each mark, in the order of the children, which is the order of the pages.
  std::vector<bool> Lit() {
    std::vector<bool> lit;
    for (const auto& page : marks->GetComponentsInChildren<Page>()) lit.push_back(page->IsLit());
    return lit;
  }

  Ref<PageLayoutUI> marks = Show<PageLayoutUI>("EventList/PageMarks");
};

TEST_F(PageLayoutTest, RebuildsTheMarksAndLightsOnlyThePageShown) {
  // The arguments are the number of pages and the one shown. Without the Update below, the four
  // old marks could still be counted beside the three new ones.
  marks->SetPageLayout(4, 1);
  marks->SetPageLayout(3, 0);  // The old marks go.
  Update();
  EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false}));
  marks->SetPrevPage(2);
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
  Shot("home_page_marks");
  marks->SetPrevPage(3);  // Past the last mark: nothing changes.
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
  // Unlike an index past the end, -1 puts out all the marks.
  marks->SetPrevPage(-1);
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
  marks->SetPageLayout(0, 0);
  Update();
  EXPECT_TRUE(Lit().empty());
}

}  // namespace

namespace {

using TAVRO::SceneHome::UI::EventList::EventListUI;

class EventListTest : public EngineTest {};

TEST_F(EventListTest, AListWithoutItsClipsClosesAtOnceAndOneWithoutItsPlayerStays) {
  // The list's own layout, less the clips that animate it, and then less their player too.
  auto xml = ReadFile(ProjectDir() / "assets/home/EventList/EventList.xml");
  ASSERT_TRUE(xml);
  xml = Replace(*xml, R"( clips="fade:Folder_In,Folder_Out")", "");
  const std::string withoutPlayer = Replace(*xml, R"(<Animation id="animation"/>)", "");
  // Without clips the list closes within a frame; without the player as well it stays open after
  // Close.
  for (const auto& [layout, closes] : {std::pair{*xml, true}, std::pair{withoutPlayer, false}}) {
    const Ref<GameObject> root = ShowXml(layout);
    ASSERT_TRUE(EventListUI::Instance());
    EventListUI::Open({}, "Past Events");
    driver.Frames(3);
    EXPECT_TRUE(EventListUI::IsOpen());
    EXPECT_TRUE(driver.IsVisible(ByText("Past Events")));
    EXPECT_EQ(EventListUI::Instance()->PageCount(), 0) << "no events, no pages";
    EventListUI::Close();
    driver.Frames(1);
    EXPECT_EQ(EventListUI::IsOpen(), !closes) << (closes ? "nothing to wait for" : "no player");
    // The first layout must be gone before the next is shown, so that Instance() gives the new
    // list.
    Destroy(root);
    driver.Frames(1);
  }
}

}  // namespace

// Items given by dragging them from the strip onto the character.
#include "net/response_cache.h"
#include "tests/touch/touch_test.h"
#include "touch/item/touch_item.h"
#include "touch/ui/item_menu/item_menu.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::SceneTouch::UI::ItemMenu::ItemMenu;

class TouchItemsTest : public TouchTest {
 protected:
  /// Into the visit's first action, holding `moonBuns` of the treat and no other food.
  void EnterWithTreats(int moonBuns) { EnterFirstAction({{kMoonBun, moonBuns}, {kStarCandy, 0}}); }

  // Counts the item views in the strip, not the units they hold: two buns in one slot count as 1.
  int SlotCount() { return static_cast<int>(ItemMenu::Instance()->GetViewItemList().size()); }
};

TEST_F(TouchItemsTest, ATreatGivenIsReportedWithItsIdAwaitedAndCountedDown) {
  EnterWithTreats(2);
  CarryFirstItemTo(PartOnScreen("Body"));
  // His answer is awaited first, so the report has been sent and the counts have settled before
  // they are read.
  driver.WaitFor(ByText("Thoughtful of you."));
  const auto touches = Touches();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].input_type, 3);
  EXPECT_EQ(touches[0].parts_type, -1);
  EXPECT_EQ(touches[0].item_id, kMoonBun);
  EXPECT_EQ(touches[0].ll, 20) << "he likes it";
  // The count has to fall from 2 to 1 on both sides, in the server's save and in the strip.
  EXPECT_EQ(ServerCount(kMoonBun), 1) << "one is given";
  EXPECT_EQ(ItemMenu::Instance()->GetViewItemList().front()->HaveCount(), 1);
  Shot("touch_item_given");
}

TEST_F(TouchItemsTest, ATreatLetGoBesideHimReturnsToItsSlotAndSendsNothing) {
  EnterWithTreats(1);
  CarryFirstItemTo({1700, 800});
  // Ten frames leave time for the item to return and for a wrongly sent report to reach the
  // server; a zero read at once would prove little.
  driver.Frames(10);
  EXPECT_EQ(SlotCount(), 1);
  EXPECT_EQ(ItemMenu::Instance()->GetViewItemList().front()->HaveCount(), 1) << "back in its slot";
  EXPECT_EQ(server.Count("suggestion/touch"), 0);
  EXPECT_EQ(State(), static_cast<int>(SequenceType::MAIN)) << "still waiting for an action";
}

TEST_F(TouchItemsTest, TheLastUnitOfTheOnlyItemLeavesTheStripSayingThereIsNothingToGive) {
  // One bun and no star candy leave nothing after the gift. The emptied slot must disappear
  // instead of staying with a count of 0.
  EnterWithTreats(1);
  CarryFirstItemTo(PartOnScreen("Body"));
  driver.WaitFor(ByText("Thoughtful of you."));
  EXPECT_EQ(SlotCount(), 0);
  EXPECT_TRUE(driver.IsVisible(ByText(TAVRO::Localize::LocalizeManager::Get("SKINSHIP_NOT_ITEM"))));
}

TEST_F(TouchItemsTest, AnItemHeKnowsNothingOfStopsTheVisitWithOneRestartDialog) {
  // The visit is entered with the code still intact, so the strip fills as usual and only the
  // giving meets the unknown code.
  EnterWithTreats(2);
  // His tables name the treat by a code the client's master data no longer gives it.
  TAVRO::Network::ResponseCache::GetMasterItem(kMoonBun)->item_code = "unknown_bun";
  CarryFirstItemTo(PartOnScreen("Body"));
  driver.WaitFor(ByText(TAVRO::Localize::LocalizeManager::Get("SKINSHIP_ERROR_MODAL_TEXT")));
  // Further dialogs might open a little after the first, so the count waits another second.
  driver.Seconds(1);
  const auto& dialogs = TAVRO::Modal::ModalManager::ObjectList();
  // The list can hold null or hidden entries, so only dialogs that exist and are showing are
  // counted.
  EXPECT_EQ(std::ranges::count_if(
                dialogs, [](const auto& dialog) { return dialog && dialog->activeInHierarchy(); }),
            1)
      << "the three lookups of the one item open one dialog";
}

}  // namespace

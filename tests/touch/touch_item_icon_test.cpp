// The plain item icon: its count, the item it stands for and its two kinds of press.
#include <gtest/gtest.h>

#include "tests/support/engine_test.h"
#include "touch/item/item_icon_base.h"

namespace {

using TAVRO::SceneTouch::Item::ItemIconBase;
using TAVRO::SceneTouch::Item::ItemUICreator;

class TouchItemIconTest : public EngineTest {
 protected:
  // The icon finds its button and its count text through the ids "#press" and "#count", so these
  // must match the ids of the two children.
  Ref<ItemIconBase> ShowIcon() {
    return ShowXml(R"(<Panel name="Icon" size="200 200" color="@paper">
        <ItemIconBase button="#press" numText="#count"/>
        <ButtonExtention id="press"/>
        <Text id="count" name="Count" anchor="bottom" size="200 60" style="body"/>
      </Panel>)")
        ->GetComponent<ItemIconBase>();
  }
  // Reads the first Text below the icon. The result is used unchecked, so the icon needs at least
  // one.
  std::string Count(const Ref<ItemIconBase>& icon) {
    return icon->GetComponentInChildren<Text>(true)->text;
  }
};

TEST_F(TouchItemIconTest, AnIconShowsItsCountInGroupsAndTakesTheItem) {
  const auto icon = ShowIcon();
  ASSERT_TRUE(icon);
  icon->Initialize(ItemUICreator::ItemInitInfo{
      .itemID = 7, .itemName = "Moon bun", .itemType = 3, .itemNum = 1234});
  EXPECT_EQ(Count(icon), "1,234");
  EXPECT_EQ(icon->ItemID, 7);
  EXPECT_EQ(icon->ItemName, "Moon bun");
  EXPECT_EQ(icon->ItemType, 3);
  // Two different calls act on the same text: this one hides the count and NumberTextEnable(true)
  // brings it back.
  icon->IsDrawNumber(false);
  EXPECT_FALSE(driver.IsVisible("Icon/Count"));
  icon->NumberTextEnable(true);
  EXPECT_TRUE(driver.IsVisible("Icon/Count"));
}

TEST_F(TouchItemIconTest, APressActionReplacesTheOthersAndAnAddedOneJoinsThem) {
  const auto icon = ShowIcon();
  ASSERT_TRUE(icon);
  std::vector<std::string> pressed;
  icon->PressAction({icon, [&] { pressed.push_back("first"); }});
  // The second PressAction drops "first", and AddPressAction then joins what is left, so a tap
  // runs "replaced" and "added" in that order.
  icon->PressAction({icon, [&] { pressed.push_back("replaced"); }});
  icon->AddPressAction({icon, [&] { pressed.push_back("added"); }});
  icon->LongPressAction({icon, [&] { pressed.push_back("long"); }});
  // The whole list is compared, which also shows that a short tap leaves the long press action
  // alone.
  driver.Tap("Icon");
  EXPECT_EQ(pressed, (std::vector<std::string>{"replaced", "added"}));
  // Emptied so that the long press results start at index 0, where the check below looks for them.
  pressed.clear();
  icon->AddLongPressAction({icon, [&] { pressed.push_back("long too"); }});
  driver.Hold("Icon");
  // The button's own rule decides whether the lifted finger taps as well; the long press comes
  // first.
  ASSERT_GE(pressed.size(), 2u);
  // The size was asserted just before, so begin() + 2 stays within the list. Anything after the
  // first two entries is ignored, since a tap may follow the long press.
  EXPECT_EQ(std::vector(pressed.begin(), pressed.begin() + 2),
            (std::vector<std::string>{"long", "long too"}));
}

}  // namespace

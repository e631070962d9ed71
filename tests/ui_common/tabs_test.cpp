/*
 * Checks a row of tabs and the rules that decide when a drag counts as a swipe. The tab tests
 * build their objects from inline XML, act on them by calls or taps and look at the reported
 * indexes and the layout. The swipe tests need no scene: they hand made-up offsets to static
 * functions and compare the answers. SettingValue keeps the distances of its first ask for the
 * whole process, so the test of those distances tears the engine's globals down before and after
 * itself.
 */
#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "tests/support/engine_test.h"
#include "ui_common/tabs/setting_value.h"
#include "ui_common/tabs/swipe_judgment.h"
#include "ui_common/tabs/swipe_scroll_rect.h"
#include "ui_common/tabs/tab_toggle.h"

namespace {

using TAVRO::Common::SettingValue;
using TAVRO::Common::SwipeScrollRect;
using TAVRO::Common::Tab::TabViewController;

class TabsTest : public EngineTest {
 protected:
  // Builds three tabs whose toggles share one group, with a marker panel per tab that tells the
  // underline where to stand. The markers at 110, 420 and 730 lie 310 apart, as do the tabs at 20,
  // 330 and 640, so moving a tab means moving its marker too.
  Ref<TabViewController> Row() {
    const auto row = ShowXml(R"(
      <ToggleGroup id="tabs" name="Tabs" size="960 120" color="@paper" radius="48">
        <TabViewController toggles="#a #b #c" transLines="#la #lb #lc" imageTabLine="#line"/>
        <Include src="Tabs/TabButton" id="a" name="Stories" anchor="left" pos="20 0" label="Stories"
                 icon="menu_book"><TabToggle/><Toggle group="#tabs"/></Include>
        <Include src="Tabs/TabButton" id="b" name="Calls" anchor="left" pos="330 0" label="Calls" icon="call">
          <TabToggle/><Toggle group="#tabs"/>
        </Include>
        <Include src="Tabs/TabButton" id="c" name="Chats" anchor="left" pos="640 0"
                 label="Chats" icon="chat"><TabToggle/><Toggle group="#tabs"/></Include>
        <Panel id="la" anchor="bottom-left" pos="110 8"/>
        <Panel id="lb" anchor="bottom-left" pos="420 8"/>
        <Panel id="lc" anchor="bottom-left" pos="730 8"/>
        <Panel id="line" anchor="bottom-left" pos="110 8" size="120 8" color="@rose" radius="4"/>
      </ToggleGroup>)")
                         ->GetComponent<TabViewController>();
    // Connected after the row is built, so the list holds only what is reported from here on.
    row->OnSelect = {kNoOwner, [this](int index) { selected.push_back(index); }};
    driver.Frames(2);
    return row;
  }

  // Reported indexes in order, repeats included, so a doubled report shows up as an extra entry.
  std::vector<int> selected;
};

TEST_F(TabsTest, SelectingAnotherTabReportsItOnceAndSlidesTheUnderline) {
  const Ref<TabViewController> row = Row();
  const Vec2 start = GameObject::Find("line")->transform()->anchoredPosition;
  row->Select(0, true);
  // The line is laid out on the first tab's marker, so selecting that tab gives it nowhere to
  // slide.
  EXPECT_EQ(GameObject::Find("line")->transform()->anchoredPosition, start);
  EXPECT_THAT(selected, testing::ElementsAre(0));
  // The group keeps the first tab on, so choosing it again changes nothing.
  ASSERT_TRUE(row->Toggles()[0]->IsOn());
  row->SetSelect(0);
  EXPECT_THAT(selected, testing::ElementsAre(0));

  driver.Tap("Calls");
  // Leaves the underline time to arrive, since its position is compared for equality with the
  // marker's; both share one anchor, which makes the two positions comparable.
  driver.Seconds(0.2f);
  EXPECT_THAT(selected, testing::ElementsAre(0, 1));
  EXPECT_TRUE(row->Toggles()[1]->IsOn());
  EXPECT_FALSE(row->Toggles()[0]->IsOn());
  EXPECT_EQ(GameObject::Find("line")->transform()->anchoredPosition,
            row->TransLines()[1]->anchoredPosition);
  Shot("tabs");

  // Unlike SetSelect above, Select with true reports a tab that is already on, so 1 comes a second
  // time.
  row->Select(1, true);
  EXPECT_THAT(selected, testing::ElementsAre(0, 1, 1));
}

// A narrow tab, as the shop's five are, keeps its label clear of its icon, and shrinks a word too
// long for it rather than running it out of the tab.
TEST_F(TabsTest, ANarrowTabsLabelStaysClearOfItsIconAndInsideTheTab) {
  for (const char* word : {"Specials", "Favourites"}) {
    const auto tab = ShowXml(fmt::format(R"(
        <Include src="Tabs/TabButton" name="Tab" size="220 76" icon="star" label="{}">
          <Toggle/>
        </Include>)",
                                         word));
    driver.Frames(2);
    const auto label = tab->transform()->Find("Label");
    // Icon and label are compared as screen rectangles, which doesn't depend on how each is
    // anchored in the tab.
    EXPECT_FALSE(ScreenRect(*tab->transform()->Find("Icon")).Overlaps(ScreenRect(*label)));
    EXPECT_FALSE(label->GetComponent<engine::Text>()->layout().splitsWord) << word;
    Shot(fmt::format("tab_label_{}", word));
    // Removed before the next word, so two objects named Tab don't stand on the stage together.
    Destroy(tab);
  }
}

TEST(SwipeTest, OnlyALongMostlyHorizontalDragIsASwipe) {
  // The offsets are built from the current distance, not from fixed pixels, so the cases hold
  // whatever window size it was first taken from.
  const float distance = SettingValue::swipeJudgmentDistance();
  const auto drag = [](Vec2 offset) {
    engine::PointerEventData data;
    data.pressPosition = {500, 500};
    data.position = data.pressPosition + offset;
    return SwipeScrollRect::SwipeProc(data);
  };
  EXPECT_EQ(drag({distance + 5, 0}), SwipeScrollRect::SwipeDir::Right);
  EXPECT_EQ(drag({-distance - 5, 0}), SwipeScrollRect::SwipeDir::Left);
  EXPECT_EQ(drag({distance + 50, distance + 50}), SwipeScrollRect::SwipeDir::None);  // 45 degrees
  // Five pixels short is no swipe and five pixels over is one; the exact distance is not pinned
  // down here.
  EXPECT_EQ(drag({distance - 5, 0}), SwipeScrollRect::SwipeDir::None);
  EXPECT_EQ(drag({0, -distance * 3}), SwipeScrollRect::SwipeDir::None);
}

// Every paged screen reads a drag alike: it counts past the drag threshold (10 pixels here) and
// only when strictly between 45 and 135 degrees from straight up.
TEST(SwipeTest, OnlyALongSidewaysDragSteps) {
  using TAVRO::Common::SidewaysStep;
  constexpr float kDistance = 120;
  struct Case {
    const char* what;
    Vec2 drag;
    // No value and 0 mean different things: no value is a drag that doesn't count as sideways at
    // all, 0 is a sideways one too short to step. With a distance of 120, 80 across gives 0 and
    // 200 across gives 1.
    std::optional<int> step;
  };
  const std::vector<Case> cases = {
      {"below the drag threshold", {6, 0}, std::nullopt},
      {"upward", {0, 300}, std::nullopt},
      {"exactly 45 degrees", {200, 200}, std::nullopt},
      {"exactly 135 degrees", {200, -200}, std::nullopt},
      {"sideways but short", {80, 10}, 0},
      {"long to the right", {200, 10}, 1},
      {"long to the left", {-200, -10}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(SidewaysStep(c.drag, kDistance), c.step) << c.what;
}

TEST(SwipeTest, ASweepGoesSidewaysOrUprightByItsOwnDistance) {
  using TAVRO::Common::SweepOf;
  using Way = TAVRO::Common::SweepWay;
  // Each direction has its own limit, so {80, 80} misses the sideways 120 but passes the upright
  // 70 and is read as Up, while {100, 20} misses both.
  constexpr float kSideways = 120, kUpright = 70;
  struct Case {
    Vec2 drag;
    std::optional<Way> way;
  };
  const Case cases[] = {
      {{130, 20}, Way::Right}, {{-130, -20}, Way::Left}, {{100, 20}, std::nullopt},
      {{80, 80}, Way::Up},     {{10, -80}, Way::Down},   {{0, 60}, std::nullopt},
      {{0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SweepOf(c.drag, kSideways, kUpright), c.way) << c.drag.x << " " << c.drag.y;
  }
}

// The distances are a sixteenth of the screen as it was when a swipe was first judged.
TEST(SettingValueTest, TheSwipeDistancesAreTakenFromTheScreenAtTheFirstAsk) {
  // An earlier test in the same process may already have fixed the distances; without this the
  // window size set next would have no effect on them.
  engine::TearDownGlobals();
  engine::Screen::SetWindowSize(1280, 720);
  // 1280 / 16 = 80 across and 720 / 16 = 45 upright.
  EXPECT_FLOAT_EQ(SettingValue::swipeJudgmentDistance(), 80);
  EXPECT_FLOAT_EQ(SettingValue::swipeVerticalJudgmentDistanceVertical(), 45);
  engine::Screen::SetWindowSize(1920, 1080);
  // A fresh reading at 1920 by 1080 would give 120 and 67.5, so unchanged values show that the
  // first ones were kept.
  EXPECT_FLOAT_EQ(SettingValue::swipeJudgmentDistance(), 80);
  EXPECT_FLOAT_EQ(SettingValue::swipeVerticalJudgmentDistanceVertical(), 45);
  engine::TearDownGlobals();
}

TEST(SettingValueTest, NamesMayHoldNoTagsAndNoTypedLineBreak) {
  EXPECT_TRUE(SettingValue::IsNgWord("a<b"));
  // This literal holds a backslash followed by the letter n, as a player would type it; the next
  // one holds a real line break, which is allowed.
  EXPECT_TRUE(SettingValue::IsNgWord("Robin\\nHood"));
  EXPECT_FALSE(SettingValue::IsNgWord("Robin\nHood"));
  EXPECT_FALSE(SettingValue::IsNgWord("灯里"));
}

}  // namespace

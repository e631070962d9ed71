// The post box's small parts on their own: the tab badge and the time left of a present.
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "side_apps/post/present_bar.h"
#include "side_apps/post/toggle_menu.h"
#include "tests/support/game_test.h"

namespace PresentPartsTest {
namespace {

using TAVRO::ScenePost::UI::PresentBar;
using TAVRO::ScenePost::UI::ToggleMenu;

class PresentPartsTest : public GameTest {
 protected:
  PresentPartsTest() { StartSession(); }

  // Builds one tab with its badge, number and plus sign. The flag decides whether the badge may
  // show its number or serves as a bare mark.
  Ref<ToggleMenu> Tab(bool counted) {
    const auto tab = ShowXml(R"(<Panel size="400 100">
        <ScenePost.UI.ToggleMenu badgeNumObj="#badge" textBadgeNum="#count" textBadgePlus="#plus"
                       tabToggle="#tab"/>
        <TabToggle id="tab" toggle="#toggle"/>
        <Toggle id="toggle"/>
        <Panel id="badge" size="80 40">
          <Text id="count" anchor="fill"/>
          <Text id="plus" text="+" anchor="right" size="16 40"/>
        </Panel>
      </Panel>)")
                         ->GetComponent<ToggleMenu>();
    tab->Initialize("Presents", nullptr, counted);
    return tab;
  }
};

TEST_F(PresentPartsTest, TheBadgeShowsTheWholeCountAndAPlusAboveNinetyNine) {
  struct Case {
    int count;
    bool shown;
    std::string text;
    bool plus;
  };
  const Ref<ToggleMenu> tab = Tab(true);
  const Ref<GameObject> badge = tab->transform()->Find("badge")->gameObject();
  const Ref<Text> count = tab->transform()->Find("badge/count")->GetComponent<Text>();
  const Ref<GameObject> plus = tab->transform()->Find("badge/plus")->gameObject();
  // A count of 0 hides the whole badge, so its text is not compared. 99 is the last count without
  // a plus; above it the full number stays, with a thousands separator, instead of stopping at 99.
  // One tab serves all the cases in turn, so each starts from the state the last one left.
  for (const Case& c : {Case{0, false, "", false}, Case{99, true, "99", false},
                        Case{100, true, "100", true}, Case{1500, true, "1,500", true}}) {
    SCOPED_TRACE(c.count);
    tab->SetBadgeNum(c.count);
    EXPECT_EQ(badge->activeSelf(), c.shown);
    if (c.shown) EXPECT_EQ(count->text, c.text);
    EXPECT_EQ(plus->activeSelf(), c.plus);
  }
}

TEST_F(PresentPartsTest, AnUncountedBadgeNeverShowsANumber) {
  const Ref<ToggleMenu> tab = Tab(false);
  tab->SetBadgeNum(1500);
  // The mark itself still appears for a count above zero; only the number and the plus stay off,
  // even at 1500.
  EXPECT_TRUE(tab->transform()->Find("badge")->gameObject()->activeSelf());
  EXPECT_FALSE(tab->transform()->Find("badge/count")->gameObject()->activeSelf());
  EXPECT_FALSE(tab->transform()->Find("badge/plus")->gameObject()->activeSelf());
}

TEST_F(PresentPartsTest, TheTimeLeftCountsDaysThenHoursThenMinutes) {
  struct Case {
    double seconds;
    std::string text;
  };
  constexpr double kMinute = 60, kHour = 3600, kDay = 86400;
  // Days and hours drop their remainder: 2 days 5 h reads "2 days" and 3 h 10 min reads "3 h".
  // Minutes include the one already begun: 58 min 59 s gives 59, while exactly 59 min is in its
  // sixtieth and so reads "1 h". A time already past stops at "0 min".
  for (const Case& c : {Case{2 * kDay + 5 * kHour, "2 days"}, Case{kDay, "1 day"},
                        Case{3 * kHour + 10 * kMinute, "3 h"}, Case{59 * kMinute + 30, "1 h"},
                        Case{59 * kMinute, "1 h"}, Case{58 * kMinute + 59, "59 min"},
                        Case{30, "1 min"}, Case{-30, "0 min"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(PresentBar::LimitText(TimeSpan::FromSeconds(c.seconds)), c.text);
  }
}

}  // namespace
}  // namespace PresentPartsTest

/*
 * Checks two kinds of number badge by setting a count and reading back whether it shows and what
 * its label says, and for the first kind the plus and the width too. Each test runs its cases in
 * turn on a single badge, so a case also shows that nothing of the one before is left over.
 */
#include "home/icons/badge_num_icon.h"

#include "engine/ui/text/text.h"
#include "home/icons/badge_num_friend_icon.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::SceneHome::UI::MenuIcon::BadgeNumIcon;

class BadgeNumIconTest : public EngineTest {};

struct BadgeCase {
  int count;
  bool drawNumber;
  bool shown;
  const char* label;
  bool plus;
  float width;
};

TEST_F(BadgeNumIconTest, DrawsCountsMarksAndTheLimit) {
  const auto badge = Show<BadgeNumIcon>("Icon/AppIcon");
  badge->SetBadgeNum(100);  // Shows every part, so that they can be found.
  const auto background = GameObject::Find("Background");
  const auto count = Find<Text>("Count");
  const auto plus = Find<Text>("Plus")->gameObject();
  // Back to a one-digit count before measuring, since 100 widens the background to 55 and would
  // spoil the normal width.
  badge->SetBadgeNum(1);
  const float initWidth = background->transform()->sizeDelta.x;
  // Past 99 the label stays at "99" and the plus and the width tell the rest. Without numbers a
  // count of 5 reads "!", and 0 hides the background though the label is still written.
  const BadgeCase cases[] = {
      {0, true, false, "0", false, initWidth},  {1, true, true, "1", false, initWidth},
      {99, true, true, "99", false, initWidth}, {100, true, true, "99", true, 55},
      {5, false, true, "!", false, initWidth},  {0, false, false, "!", false, initWidth},
  };
  for (const BadgeCase& c : cases) {
    SCOPED_TRACE(c.count);
    badge->SetIsDrawNumber(c.drawNumber);
    badge->SetBadgeNum(c.count);
    EXPECT_EQ(background->activeSelf(), c.shown);
    EXPECT_EQ(count->text, c.label);
    EXPECT_EQ(plus->activeSelf(), c.plus);
    EXPECT_EQ(background->transform()->sizeDelta.x, c.width);
  }
  badge->SetIsDrawNumber(true);
  badge->SetBadgeNum(100);
  Shot("home_badge_99_plus");
}

}  // namespace

namespace {

using TAVRO::SceneHome::UI::MenuIcon::BadgeNumFriendIcon;

TEST_F(BadgeNumIconTest, TheFriendBadgeShowsAtMostNinetyNineWithNoPlusAndHidesAtNone) {
  const auto badge = Show<BadgeNumFriendIcon>("Icon/AppIcon");
  const auto pill = badge->transform()->Find("FriendBadge")->gameObject();
  const auto count = pill->transform()->Find("FriendCount")->GetComponent<Text>();
  EXPECT_FALSE(pill->activeSelf()) << "no friend waits at first";
  const struct {
    int count;
    bool shown;
    const char* label;
  } cases[] = {{2, true, "2"}, {99, true, "99"}, {250, true, "99"}, {0, false, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    badge->SetBadgeCount(c.count);
    EXPECT_EQ(pill->activeSelf(), c.shown);
    EXPECT_EQ(count->text, c.label);
  }
  // The last case hid the pill, so it is shown again for the picture.
  badge->SetBadgeCount(2);
  Shot("home_friend_badge");
}

}  // namespace

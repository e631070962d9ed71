/*
 * Checks how friend numbers become what the player sees: a rank as a medal or a figure, a gift
 * count as a badge, and the day's AP as a share of its limit. Each test runs a table of inputs and
 * expected results, with zero and negative values among them.
 */
#include "chat_phone/friends/friend_list_rank.h"
#include "chat_phone/friends/friend_num_badge.h"
#include "chat_phone/friends/list/friend_list_footer_controller.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Friend::FriendNumBadge;
using TAVRO::Phone::FriendList::FriendListFooterController;
using TAVRO::Phone::FriendList::FriendListRank;

class FriendRankTest : public EngineTest {};

TEST_F(FriendRankTest, TheFirstThreeWearAMedalAndTheRestTheirNumber) {
  const auto rank = Show<FriendListRank>("Friend/FriendListItem");
  ASSERT_TRUE(rank);
  const struct {
    int rank;
    std::string medal;
    std::string number;
  } cases[] = {{1, "Gold", ""}, {2, "Silver", ""}, {3, "Bronze", ""}, {4, "", "4"},
               {12, "", "12"},  {0, "", "0"},      {-2, "", "-2"}};
  for (const auto& c : cases) {
    // One card is reused for all cases, so each call must also undo the last: going from 3 to 4
    // has to switch Bronze off and write "4".
    rank->SetRank(c.rank);
    for (const std::string medal : {"Gold", "Silver", "Bronze"}) {
      EXPECT_EQ(rank->transform()->Find(medal)->gameObject()->activeSelf(), medal == c.medal)
          << c.rank << " " << medal;
    }
    EXPECT_EQ(rank->GetComponentInChildren<Text>(true)->text, c.number) << c.rank;
  }
  // A card being reset shows no place at all.
  rank->Reset();
  EXPECT_EQ(rank->GetComponentInChildren<Text>(true)->text, "");
}

TEST_F(FriendRankTest, TheGiftBadgeHidesAtNoneAndStopsAt99) {
  const auto badge = ShowXml(R"(<Panel name="Badge" size="44 44">
      <FriendNumBadge text="#count"/>
      <Text id="count" anchor="fill" style="small"/>
    </Panel>)")
                         ->GetComponent<FriendNumBadge>();
  ASSERT_TRUE(badge);
  // The text is clamped to 0..99 and the badge shows only above zero: 150 reads "99", while -3
  // reads "0" and hides.
  const struct {
    int count;
    bool shown;
    std::string text;
  } cases[] = {
      {0, false, "0"}, {1, true, "1"}, {99, true, "99"}, {150, true, "99"}, {-3, false, "0"}};
  for (const auto& c : cases) {
    badge->SetFriendCount(c.count);
    EXPECT_EQ(badge->gameObject()->activeSelf(), c.shown) << c.count;
    EXPECT_EQ(badge->GetComponentInChildren<Text>(true)->text, c.text) << c.count;
  }
}

TEST(FriendGiftProgress, FillsByTheGiftsOfTheDayAndNeverPastFull) {
  // The share is getAp / maxAp held within 0..1: 15 of 30 gives 0.5, 45 of 30 stops at 1, -1 gives
  // 0, and a limit of 0 gives 0.
  const struct {
    int getAp, maxAp;
    float progress;
  } cases[] = {{0, 30, 0}, {15, 30, 0.5f}, {30, 30, 1}, {45, 30, 1}, {5, 0, 0}, {-1, 30, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FriendListFooterController::GiftProgress(c.getAp, c.maxAp), c.progress)
        << c.getAp << "/" << c.maxAp;
  }
}

}  // namespace

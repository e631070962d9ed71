#include "chat_phone/friends/friend_list_rank.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::Phone::FriendList::FriendListRank;

class FriendRankTest : public EngineTest {};

TEST_F(FriendRankTest, TheFirstThreeWearAMedalAndTheRestTheirNumber) {
  const auto rank = Show<FriendListRank>("Friend/FriendRow");
  ASSERT_TRUE(rank);
  const struct {
    int rank;
    std::string medal;
    std::string number;
  } cases[] = {{1, "Gold", ""}, {2, "Silver", ""}, {3, "Bronze", ""}, {4, "", "4"}, {12, "", "12"}};
  for (const auto& c : cases) {
    rank->SetRank(c.rank);
    for (const std::string medal : {"Gold", "Silver", "Bronze"}) {
      EXPECT_EQ(rank->transform()->Find(medal)->gameObject()->activeSelf(), medal == c.medal)
          << c.rank << " " << medal;
    }
    EXPECT_EQ(rank->GetComponentInChildren<Text>(true)->text, c.number) << c.rank;
  }
}

}  // namespace

// The rules of the spell game's orders, apart from any screen: how an order and its circles are
// drawn for each difficulty, and how far apart two circles stretch a line.
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

#include "weekly_quest/game/minigame_data.h"
#include "weekly_quest/game/minigame_main.h"

namespace {

using TAVRO::Network::DifficultyType;
using TAVRO::SceneWeekQuest::Game::MinigameData;
using TAVRO::SceneWeekQuest::Game::MinigameMain;

// Gives the cases below a repeatable source of random keys and a quest row that holds just the
// number of lives.
class SpellOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed 7 gives the same draws on each run. The engine sits behind a shared pointer, so copies
    // of the source go on with one sequence instead of each starting it over.
    MinigameData::SetKeySource(
        [engine = std::make_shared<std::mt19937_64>(7)] { return (*engine)(); });
  }
  // The source is static and would otherwise outlast the test that set it.
  void TearDown() override { MinigameData::SetKeySource(nullptr); }

  static Shared<MinigameData::WeekQuestRow> Quest(int lives) {
    auto quest = MakeShared<MinigameData::WeekQuestRow>();
    quest->max_life = lives;
    return quest;
  }
};

TEST_F(SpellOrderTest, EachDifficultyDrawsDistinctSpellsAllOnItsCircles) {
  struct Case {
    int difficulty;
    int orderLength;
    int circles;
  };
  // A value the table does not hold plays as Easy.
  for (const Case c : {Case{1, 3, 3}, Case{2, 5, 5}, Case{3, 5, 6}, Case{0, 3, 3}, Case{4, 3, 3}}) {
    // Names the difficulty in a failure, since the five cases share the checks below.
    SCOPED_TRACE(c.difficulty);
    MinigameData data(static_cast<DifficultyType>(c.difficulty), Quest(3));
    for (int draw = 0; draw < 50; ++draw) {
      data.InitChallenge();
      ASSERT_EQ(data.SpellOrders.size(), c.orderLength);
      ASSERT_EQ(data.CircleSpells.size(), c.circles);
      // A set drops repeats, so it matches the length of its list only if the spells are distinct.
      // It is also sorted, which std::ranges::includes requires.
      const std::set<int> order(data.SpellOrders.begin(), data.SpellOrders.end());
      const std::set<int> circles(data.CircleSpells.begin(), data.CircleSpells.end());
      EXPECT_EQ(order.size(), c.orderLength) << "an order never repeats a spell";
      EXPECT_EQ(circles.size(), c.circles) << "the circles show distinct spells";
      EXPECT_TRUE(std::ranges::includes(circles, order)) << "every spell of the order is shown";
      EXPECT_TRUE(std::ranges::all_of(circles, [](int s) { return s >= 0 && s < 6; }));
      EXPECT_EQ(data.CurrentChallengeRemainingTime, 10.0f);
      EXPECT_EQ(data.CurrentSpellOrder, 0);
    }
  }
}

TEST_F(SpellOrderTest, TheDrawsVaryAndTheCirclesAreShuffledApartFromTheOrder) {
  MinigameData data(DifficultyType::Easy, Quest(3));
  std::set<std::vector<int>> orders;
  int circlesInOrderOfTheOrder = 0;
  constexpr int kDraws = 60;
  for (int draw = 0; draw < kDraws; ++draw) {
    data.InitChallenge();
    orders.insert(data.SpellOrders);
    // Adds one when both lists match place by place. Easy has three spells on three circles, so a
    // fair shuffle matches in one of six draws, about 10 of the 60 and well under the limit of 30.
    circlesInOrderOfTheOrder += data.CircleSpells == data.SpellOrders;
  }
  EXPECT_GT(orders.size(), kDraws / 2) << "120 orders of three are possible";
  EXPECT_LT(circlesInOrderOfTheOrder, kDraws / 2) << "the board does not give the order away";
}

TEST(SpellLineTest, ALineStretchesWithTheDistanceBetweenItsCircles) {
  // A distance of 436 is a scale of 100, whatever the direction. Half of it, 218, gives 50, and
  // the last pair is 500 apart, which gives about 114.7: the scale is not capped at 100.
  EXPECT_FLOAT_EQ(MinigameMain::LineScale({0, 0}, {436, 0}), 100);
  EXPECT_FLOAT_EQ(MinigameMain::LineScale({-436, -80}, {0, -80}), 100);
  EXPECT_FLOAT_EQ(MinigameMain::LineScale({0, 0}, {0, 218}), 50);
  EXPECT_FLOAT_EQ(MinigameMain::LineScale({0, 0}, {300, 400}), 500.0f / 436 * 100);
}

}  // namespace

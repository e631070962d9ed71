// How far the player got through an event's box gachas, as a re-run's panel counts it.
#include "tests/support/game_test.h"
#include "wanderling/detail/wanderling_tab_wid_ui.h"

namespace {

namespace Response = TAVRO::Network::Response;
using TAVRO::SceneWanderling::WanderlingTabWidUI;

// The sample bazaar's box gachas (sample/wanderling/master): 2071 has three boxes, 2072 two that
// loop. Each box holds prizes 1 to 4 of its own, 1, 3, 5 and 8 of them.
constexpr int kStalls = 2071, kNightMarket = 2072;
constexpr int kPrizeStock[] = {1, 3, 5, 8};

/// Where the player is in one series: at box `current` (1 for the first), the earlier boxes
/// emptied, the current one emptied too or untouched.
struct SeriesAt {
  int gachaId;
  int boxes;
  int current;
  bool currentEmptied;
};

Shared<Response::BoxGacha::List> Series(const SeriesAt& at) {
  auto series = MakeShared<Response::BoxGacha::List>();
  series->box_gacha_id = at.gachaId;
  for (int no = 1; no <= at.boxes; ++no) {
    auto box = MakeShared<Response::BoxGacha::List::Box>();
    box->box_id = at.gachaId * 10 + no;
    box->box_no = no;
    const bool emptied = no < at.current || (no == at.current && at.currentEmptied);
    for (int prize = 1; prize <= 4; ++prize) {
      box->reward.Add(MakeShared<Response::BoxGacha::List::Box::Reward>(
          {.reward_id = box->box_id * 100 + prize,
           .get_count = emptied ? kPrizeStock[prize - 1] : 0}));
    }
    if (no == at.current) series->box_id = box->box_id;
    series->box.Add(box);
  }
  return series;
}

class BoxProgressTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LogIn();
  }
};

TEST_F(BoxProgressTest, EmptiedBoxesAreCountedAndALoopsLastBoxNeverEnds) {
  struct Case {
    std::vector<SeriesAt> series;
    int count;
    int sum;
  };
  const Case cases[] = {
      {{{kStalls, 3, 1, false}, {kNightMarket, 2, 1, false}}, 0, 4},
      {{{kStalls, 3, 2, false}}, 1, 3},
      {{{kStalls, 3, 2, true}}, 2, 3},
      {{{kStalls, 3, 3, true}}, 3, 3},
      // A looping series counts one box less, and its last box refills rather than ends.
      {{{kNightMarket, 2, 1, true}}, 1, 1},
      {{{kNightMarket, 2, 2, true}}, 1, 1},
  };
  for (const Case& c : cases) {
    Response::BoxGacha record;
    for (const SeriesAt& at : c.series) record.list.Add(Series(at));
    const auto progress = WanderlingTabWidUI::CountBoxes(record);
    EXPECT_EQ(progress.count, c.count) << c.series[0].gachaId << " at " << c.series[0].current;
    EXPECT_EQ(progress.sum, c.sum) << c.series[0].gachaId << " at " << c.series[0].current;
  }
}

}  // namespace

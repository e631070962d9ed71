// The order of a mission's orders and the daily gauge, from small master data.
#include <gmock/gmock.h>

#include "missions/mission_data_controller.h"
#include "missions/screens/mission_screen_to_daily_ui.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using SceneMission::MissionDataController;
using SceneMission::MissionScreenToDailyUI;
using testing::ElementsAre;

/// One daily mission: two count rewards (type 3) among ordinary orders.
constexpr char kMaster[] =
    "{'master_mission':{'tab':[{'id':1,'tab_type':3,'mission':["
    "  {'mission_id':10,'mission_type':2,'order':["
    "    {'order_id':1,'sort_no':5},{'order_id':2,'sort_no':1,'order_type':3},"
    "    {'order_id':3,'sort_no':2},{'order_id':4,'sort_no':3,'order_type':3},"
    "    {'order_id':5,'sort_no':4}]}]}]}}";

class MissionOrderTest : public StoreTest {
 protected:
  MissionOrderTest() { SetMaster(kMaster); }

  /// The shown order ids when orders 1 to 5 have these statuses.
  static std::vector<int> Shown(const std::array<int, 5>& statuses) {
    std::string orders;
    for (size_t i = 0; i < statuses.size(); ++i) {
      orders +=
          fmt::format("{}{{'order_id':{},'mission_status':{}}}", i ? "," : "", i + 1, statuses[i]);
    }
    MissionDataController controller;
    controller.Set(MakeShared<Response::Mission>(Parse<Response::Mission>(
                       "{'list':[{'mission_id':10,'order':[" + orders + "]}]}")),
                   false);
    std::vector<int> ids;
    for (const auto& data : *controller.GetMissionListByMissionID(10)->missionDatas())
      ids.push_back(data->mission()->order_id);
    return ids;
  }
};

// A count reward is placed by number alone, the others by status first: no strict order, yet the
// result is the same each time.
TEST_F(MissionOrderTest, CountRewardsTakeTheirPlaceByNumberAmongOrdersSortedByStatus) {
  struct Case {
    std::array<int, 5> statuses;
    std::vector<int> shown;
  };
  for (const Case& c : {
           // The received count reward 2 comes before achieved 5, which has the larger number:
           // a count reward never takes part in the status step.
           Case{{0, 2, 0, 0, 1}, {2, 3, 4, 5, 1}},
           Case{{1, 0, 1, 0, 1}, {2, 3, 4, 5, 1}},
           Case{{2, 0, 0, 0, 0}, {2, 3, 4, 5, 1}},
       }) {
    EXPECT_EQ(Shown(c.statuses), c.shown);
    EXPECT_EQ(Shown(c.statuses), Shown(c.statuses)) << "stable";
  }
}

TEST_F(MissionOrderTest, TheDailyGaugeWalksItsThresholdsWithoutDividingByNothing) {
  struct Case {
    std::vector<int64_t> thresholds;
    int64_t received;
    int64_t top;
    float gauge;
  };
  for (const Case& c : {
           Case{{0, 3, 5, 9}, 4, 9, 0.495f},
           Case{{0, 3, 5, 9}, 0, 9, 0},
           Case{{0, 3, 5, 9}, 9, 9, 1},
           // A first threshold of 0 and two equal ones are empty stretches.
           Case{{0, 0, 4}, 2, 4, 0.33f + 0.5f * 0.33f},
           Case{{0, 2, 2, 6}, 4, 6, 0.66f + 0.5f * 0.34f},
           // Past the last gauge position the gauge is full.
           Case{{0, 1, 2, 3, 4, 5, 6}, 5, 6, 1},
       }) {
    const auto value = MissionScreenToDailyUI::GaugeValue(c.thresholds, c.received, c.top, true);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, c.gauge, 1e-5) << c.received << " of " << c.top;
  }
  EXPECT_FALSE(MissionScreenToDailyUI::GaugeValue({0}, 2, 5, false))
      << "without count rewards and short of the top the gauge stays";
}

}  // namespace
}  // namespace TAVRO::Data

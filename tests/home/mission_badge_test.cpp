/*
 * Checks the mission badge and the order in which missions show. The first fixture puts a mission
 * list and a tab list into the reply cache, from which MissionApiManager counts its badge together
 * with the master data. The second hands records straight to a MissionDataController and reads
 * back the order ids it would show. Both rest on the same master table, so a change to its ids,
 * sort numbers or need values moves the expected results of several tests.
 */
#include "missions/mission_api_manager.h"
#include "missions/mission_data_controller.h"
#include "net/api/mission.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using SceneMission::MissionApiManager;
using SceneMission::MissionDataController;

/// A daily tab of three missions (one a cooperation), an empty panel tab and a tab of a
/// cooperation mission of eight orders.
constexpr char kMaster[] =
    "{'master_mission':{'tab':["
    "{'id':1,'tab_type':3,'mission':["
    "  {'mission_id':10,'mission_type':2,'order':["
    "    {'order_id':101,'sort_no':1},{'order_id':102,'sort_no':2},{'order_id':103,'sort_no':3}]},"
    "  {'mission_id':11,'mission_type':7,'order':[{'order_id':111,'sort_no':1}]},"
    "  {'mission_id':12,'mission_type':2,'order':["
    "    {'order_id':5,'sort_no':10},{'order_id':7,'sort_no':10},{'order_id':8,'sort_no':4}]}]},"
    "{'id':2,'tab_type':1,'mission':[{'mission_id':20,'mission_type':1,'order':["
    "  {'order_id':201,'sort_no':1}]}]},"
    "{'id':3,'tab_type':3,'mission':[{'mission_id':30,'mission_type':7,'order':["
    "  {'order_id':301,'need_value':1},{'order_id':302,'need_value':8},"
    "  {'order_id':303,'need_value':3},{'order_id':304,'need_value':6},"
    "  {'order_id':305,'need_value':2},{'order_id':306,'need_value':7},"
    "  {'order_id':307,'need_value':5},{'order_id':308,'need_value':4}]}]}]}}";

// The master table is set in the constructor, so it is in place before a test holds replies or
// fills a controller.
class MissionBadgeTest : public StoreTest {
 protected:
  MissionBadgeTest() { SetMaster(kMaster); }

  // Status 1 is achieved, 2 is received and 0 is still open. lastClaim is the time at which the
  // player last took the AP of a time window; left empty, none has been taken.
  static void HoldMissions(const std::string& lastClaim = "") {
    Hold<Api::InfoGetMissionList>(
        "{'mission':{'time_limit_last_time':'" + lastClaim +
        "','list':["
        "{'mission_id':10,'order':[{'order_id':101,'mission_status':1},"
        "  {'order_id':102,'mission_status':1},{'order_id':103,'mission_status':2}]},"
        "{'mission_id':11,'is_join':0,'order':[{'order_id':111,'mission_status':1}]},"
        "{'mission_id':20,'order':[{'order_id':201,'mission_status':0}]}]}}");
  }
  // The windows text goes unchanged into the time_limit list, so an empty string gives no window.
  // Tab 2 carries the news mark that adds one to the badge.
  static void HoldTabs(const std::string& windows) {
    Hold<Api::InfoGetMissionTabList>("{'mission_tab':{'time_limit':[" + windows +
                                     "],'list':[{'mission_tab_id':1},"
                                     "{'mission_tab_id':2,'is_new':1}]}}");
  }
};

TEST_F(MissionBadgeTest, CountsAchievedOrdersTabsWithNewsAndAnOpenApWindow) {
  EXPECT_EQ(MissionApiManager::GetMissionbadgeNum(), 0) << "nothing cached";
  HoldMissions();
  HoldTabs("");
  // Two achieved daily orders; the cooperation the player has not joined counts nothing; the
  // panel tab has nothing achieved but news.
  EXPECT_EQ(MissionApiManager::GetMissionbadgeNum(), 3);
  // The window is open at the test's clock, so the three from before become four.
  HoldTabs("{'start_time':@11:00,'end_time':@13:00}");
  EXPECT_EQ(MissionApiManager::GetMissionbadgeNum(), 4) << "the AP of the window waits";
  // The claim lies between 11:00 and 13:00 of the current day, so this window is used up and its
  // one point goes.
  HoldMissions(At("11:30"));
  EXPECT_EQ(MissionApiManager::GetMissionbadgeNum(), 3) << "taken in this window today";
  // The same hour one day earlier: comparing the time of day alone would wrongly take the window
  // as claimed.
  HoldMissions("2030-03-09 11:30:00 +00:00");
  EXPECT_EQ(MissionApiManager::GetMissionbadgeNum(), 4) << "taken yesterday";
}

class MissionDataTest : public MissionBadgeTest {
 protected:
  // Gives the ids in the order of display. The mission must be in the controller, since the lookup
  // is dereferenced at once.
  static std::vector<int> Shown(MissionDataController& controller, int missionId) {
    std::vector<int> ids;
    for (const auto& data : *controller.GetMissionListByMissionID(missionId)->missionDatas())
      ids.push_back(data->mission()->order_id);
    return ids;
  }
  static Shared<Response::Mission> Record(const std::string& list) {
    return MakeShared<Response::Mission>(Parse<Response::Mission>("{'list':[" + list + "]}"));
  }
};

TEST_F(MissionDataTest, OrdersSortAchievedFirstThenBySortNumberThenLargerId) {
  MissionDataController controller;
  controller.Set(Record("{'mission_id':10,'order':[{'order_id':101,'mission_status':0},"
                        "{'order_id':102,'mission_status':2},{'order_id':103,'mission_status':1}]},"
                        "{'mission_id':12,'order':[{'order_id':5},{'order_id':7},{'order_id':8}]}"),
                 false);
  // 103 is achieved and leads although its sort number 3 is the largest; 101 and 102 follow with 1
  // and 2.
  EXPECT_THAT(Shown(controller, 10), ElementsAre(103, 101, 102));
  // 8 leads with sort number 4. Orders 5 and 7 share number 10, so the larger id, 7, comes first.
  EXPECT_THAT(Shown(controller, 12), ElementsAre(8, 7, 5)) << "both open orders of a slot show";
}

TEST_F(MissionDataTest, AnOpenOrderReplacesTheReceivedOneOfItsSlotAndClaimsDoNotMoveOrders) {
  MissionDataController controller;
  // Orders sharing a sort number share a slot. 5 and 7 both have 10, so once 5 is received only
  // the open 7 shows there.
  controller.Set(Record("{'mission_id':12,'order':[{'order_id':5,'mission_status':2},"
                        "{'order_id':7,'mission_status':0},{'order_id':8,'mission_status':1}]}"),
                 false);
  EXPECT_THAT(Shown(controller, 12), ElementsAre(8, 7)) << "7 takes the place of received 5";
  // This record names order 8 alone, yet 7 is still expected: with false, Set merges into what the
  // controller holds and does not start over.
  controller.Set(Record("{'mission_id':12,'order':[{'order_id':8,'mission_status':2}]}"), false);
  EXPECT_THAT(Shown(controller, 12), ElementsAre(8, 7)) << "a claimed order keeps its place";
}

TEST_F(MissionDataTest, ATabAnswersItsFirstMissionWithAShownOrder) {
  MissionDataController controller;
  controller.Set(Record("{'mission_id':10,'order':[]},"
                        "{'mission_id':12,'order':[{'order_id':5}]}"),
                 false);
  EXPECT_TRUE(controller.GetTab(1));
  EXPECT_FALSE(controller.GetTab(2)) << "its mission has no entry";
  // Mission id 0 asks for the first fitting mission of the tab, while another number asks for that
  // very mission, as the 11 below.
  EXPECT_EQ(controller.GetMissionList(1, 0)->missionList->mission_id, 12)
      << "mission 10 shows no order";
  // Mission 11 belongs to tab 1 in the master table but has no entry in the record, so nothing is
  // returned.
  EXPECT_FALSE(controller.GetMissionList(1, 11));
}

TEST_F(MissionDataTest, ACooperationShowsItsFiveLargestOrders) {
  MissionDataController controller;
  std::string orders;
  for (int id = 301; id <= 308; ++id)
    orders += fmt::format("{}{{'order_id':{}}}", orders.empty() ? "" : ",", id);
  controller.Set(Record("{'mission_id':30,'order':[" + orders + "]}"), false);
  // Sorted by need_value from the top: 8, 7, 6, 5, 4. Orders 303, 305 and 301, needing 3, 2 and 1,
  // fall outside the five.
  EXPECT_THAT(Shown(controller, 30), ElementsAre(302, 306, 304, 307, 308));
}

TEST_F(MissionDataTest, AResetSetDropsMissionsWhoseClaimPeriodIsOver) {
  MissionDataController controller;
  // Mission 10 closed at 11:59, before the test's clock, so it is dropped. An empty reward_close
  // sets no end, so mission 20 stays.
  controller.Set(Record("{'mission_id':10,'reward_close':@11:59,'order':[{'order_id':101}]},"
                        "{'mission_id':20,'reward_close':'','order':[{'order_id':201}]}"),
                 true);
  EXPECT_FALSE(controller.GetMissionListByMissionID(10));
  EXPECT_TRUE(controller.GetMissionListByMissionID(20));
}

}  // namespace
}  // namespace TAVRO::Data

/*
 * Checks the number an event icon of the home wears, which EventMenuUI works out from the icon's
 * row and the data that row points to. The constructor sets the icon rows; the tests then load
 * gachas, re-runs or missions and ask for a count, or whether a timed free draw is running. The
 * test clock has a say as well: a time such as @13:00 lies ahead until SetClock reaches it.
 */
#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "home/icons/event_menu_ui.h"
#include "net/api/event.h"
#include "net/api/mission.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using SceneHome::UI::MenuIcon::EventMenuUI;

class EventBadgeTest : public StoreTest {
 protected:
  EventBadgeTest() {
    SetMaster(
        "{'master_gacha':{'list':[{'gacha_id':7,'gacha_type':3},{'gacha_id':8,'gacha_type':3}]}}");
    // Badges are asked for by id, while target_id says what the icon leads to: icon 1 counts for
    // gacha 7, icon 4 for mission 40.
    EventIconManager::Set(Parse<Response::EventIcon>(R"({'list':[
      {'id':1,'type':4,'target_id':7},{'id':2,'type':4,'target_id':8},
      {'id':3,'type':8,'target_id':7},{'id':-1000,'type':1001},
      {'id':4,'type':3,'target_id':40},{'id':5,'type':3,'target_id':50}]})"));
  }
};

TEST_F(EventBadgeTest, AGachaIconCountsAFreeDrawAndTheReRunGachaIconMarksANewOne) {
  GachaDataManager::Set(Parse<Response::Gacha>(R"({'list':[{'type_gacha':[
    {'id':7,'is_display':1,'mode':[{'free_type':1,'is_valid':1}]},
    {'id':8,'is_display':1,'is_revival':1,'is_new':1,'mode':[{'free_type':1,'is_valid':0}]}]}]})"));
  EXPECT_EQ(EventMenuUI::GetBadgeCount(1), 1);
  EXPECT_EQ(EventMenuUI::GetBadgeCount(2), 0);   // Its free draw is spent.
  EXPECT_EQ(EventMenuUI::GetBadgeCount(3), 0);   // A web link counts nothing.
  EXPECT_EQ(EventMenuUI::GetBadgeCount(99), 0);  // No icon row.
  // Gacha 8 is both a re-run and new, which marks this icon; in the next list it has lost is_new,
  // and the count falls to 0.
  EXPECT_EQ(EventMenuUI::GetBadgeCount(-1000), 1);

  GachaDataManager::Set(Parse<Response::Gacha>(R"({'list':[{'type_gacha':[
    {'id':8,'is_display':1,'is_revival':1,'mode':[]}]}]})"));
  EXPECT_EQ(EventMenuUI::GetBadgeCount(1), 0);  // The gacha is gone.
  EXPECT_EQ(EventMenuUI::GetBadgeCount(-1000), 0);
}

TEST_F(EventBadgeTest, TheGachaIconIsMarkedWhileFreeDrawsForATimeRunThatThePlayerKnowsOf) {
  const auto modeWith = [](std::string_view mode) {
    return Parse<Response::Gacha>(
        fmt::format("{{'list':[{{'type_gacha':[{{'id':7,'is_display':1,'mode':[{}]}}]}}]}}", mode));
  };
  struct Case {
    std::string_view mode;
    bool marked;
  };
  // The first row meets every condition and each of the others breaks just one, the fifth by
  // giving no closing time at all.
  const Case cases[] = {
      {"{'free_type':3,'is_valid':1,'is_view':1,'close':@13:00}", true},
      {"{'free_type':3,'is_valid':1,'is_view':0,'close':@13:00}", false},
      {"{'free_type':3,'is_valid':0,'is_view':1,'close':@13:00}", false},
      {"{'free_type':3,'is_valid':1,'is_view':1,'close':@11:00}", false},
      {"{'free_type':3,'is_valid':1,'is_view':1}", false},
      {"{'free_type':1,'is_valid':1,'is_view':1,'close':@13:00}", false},
  };
  for (const Case& test : cases) {
    GachaDataManager::Set(modeWith(test.mode));
    EXPECT_EQ(GachaDataManager::IsCountFreeRunning(), test.marked) << test.mode;
  }
}

TEST_F(EventBadgeTest, ThePastEventsSayWhenARerunHasComeThatThePlayerWasNotShown) {
  EXPECT_EQ(EventMenuUI::GetBadgeCount(EventIconManager::WanderlingEventId), 0) << "no list yet";
  // An is_new of 1 means already shown here: event 1, begun at 10:00, counts nothing, and event 2
  // with 0 counts as soon as the clock reaches 13:00.
  Hold<Api::EventGetRevivalList>(R"({'revival_event':{'list':[
    {'event_id':1,'is_new':1,'revival_datetime':@10:00},
    {'event_id':2,'is_new':0,'revival_datetime':@13:00}]}})");
  EXPECT_EQ(EventMenuUI::GetBadgeCount(EventIconManager::WanderlingEventId), 0)
      << "one was shown, the other is still to come";
  SetClock("13:00");
  EXPECT_EQ(EventMenuUI::GetBadgeCount(EventIconManager::WanderlingEventId), 1);
}

TEST_F(EventBadgeTest, AMissionIconCountsItsAchievedOrdersUnlessItIsACooperationNotJoined) {
  SetMaster(R"({'master_mission':{'tab':[{'mission':[
    {'mission_id':40,'mission_type':1},{'mission_id':50,'mission_type':7}]}]}})");
  Hold<Api::InfoGetMissionList>(R"({'mission':{'list':[
    {'mission_id':40,'is_join':0,'close':@23:00,'order':[
      {'order_id':1,'mission_status':1},{'order_id':2,'mission_status':2},
      {'order_id':3,'mission_status':1}]},
    {'mission_id':50,'is_join':0,'close':@23:00,'order':[{'order_id':1,'mission_status':1}]}]}})");
  // Orders with status 1 count and status 2 does not, so three orders give 2. Mission 40 is not
  // joined either, but its type does not ask for that.
  EXPECT_EQ(EventMenuUI::GetBadgeCount(4), 2);
  EXPECT_EQ(EventMenuUI::GetBadgeCount(5), 0) << "not joined";
  EXPECT_TRUE(EventMenuUI::GetMission(50, false)) << "its time still shows";
  // With true an unjoined cooperation is held back as well; mission 60 has no data and gives
  // nothing even with false.
  EXPECT_FALSE(EventMenuUI::GetMission(50, true));
  EXPECT_FALSE(EventMenuUI::GetMission(60, false));
}

}  // namespace
}  // namespace TAVRO::Data

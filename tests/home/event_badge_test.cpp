#include "home/icons/event_badge.h"

#include "data/gacha/gacha_data_manager.h"
#include "data/home/event_icon_manager.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

class EventBadgeTest : public StoreTest {
 protected:
  EventBadgeTest() {
    SetMaster(
        "{'master_gacha':{'list':[{'gacha_id':7,'gacha_type':3},{'gacha_id':8,'gacha_type':3}]}}");
    EventIconManager::Set(Parse<Response::EventIcon>(R"({'list':[
      {'id':1,'type':4,'target_id':7},{'id':2,'type':4,'target_id':8},
      {'id':3,'type':8,'target_id':7},{'id':-1000,'type':1001}]})"));
  }
};

TEST_F(EventBadgeTest, AGachaIconCountsAFreeDrawAndTheReRunGachaIconMarksANewOne) {
  GachaDataManager::Set(Parse<Response::Gacha>(R"({'list':[{'type_gacha':[
    {'id':7,'is_display':1,'mode':[{'free_type':1,'is_valid':1}]},
    {'id':8,'is_display':1,'is_revival':1,'is_new':1,'mode':[{'free_type':1,'is_valid':0}]}]}]})"));
  EXPECT_EQ(Home::GetEventBadgeCount(1), 1);
  EXPECT_EQ(Home::GetEventBadgeCount(2), 0);   // Its free draw is spent.
  EXPECT_EQ(Home::GetEventBadgeCount(3), 0);   // A web link counts nothing.
  EXPECT_EQ(Home::GetEventBadgeCount(99), 0);  // No icon row.
  EXPECT_EQ(Home::GetEventBadgeCount(-1000), 1);
  EXPECT_TRUE(Home::IsEventMarkBadge(-1000));
  EXPECT_FALSE(Home::IsEventMarkBadge(1));

  GachaDataManager::Set(Parse<Response::Gacha>(R"({'list':[{'type_gacha':[
    {'id':8,'is_display':1,'is_revival':1,'mode':[]}]}]})"));
  EXPECT_EQ(Home::GetEventBadgeCount(1), 0);  // The gacha is gone.
  EXPECT_EQ(Home::GetEventBadgeCount(-1000), 0);
}

}  // namespace
}  // namespace TAVRO::Data

#include "data/events/user_birthday_event_data_manager.h"
#include "data/home/popup_data_manager.h"
#include "home/scene/scene_home.h"
#include "net/records/notice.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::Data::PopupDataManager;
using TAVRO::Data::UserBirthdayEventDataManager;
using TAVRO::SceneHome::SceneHome;

constexpr int kHeldPopup = 7;

class HomeRefreshRecordsTest : public HomeTest {};

// A background refresh whose reply leaves out the birthday and the pop-ups drops the birthday,
// as a reply without one means none, and keeps the pop-ups it has: an empty record stands in for
// each record left out, so only whether the reply sent it tells the two apart.
TEST_F(HomeRefreshRecordsTest, ARefreshWithoutTheBirthdayDropsItAndKeepsThePopUps) {
  ReachHome();
  WaitForSilence();
  UserBirthdayEventDataManager::Set(
      *engine::FromJson<TAVRO::Network::Response::EventBirthDay>(R"({"id":4})"));
  PopupDataManager::Set(*engine::FromJson<TAVRO::Network::Response::Popup>(
      fmt::format(R"({{"list":[{{"id":{},"code":"sale01"}}]}})", kHeldPopup)));

  server.Fail("info/getHomeData", Fault::Reply(R"({"api_status":{"api_status":1}})"));
  Start(SceneHome::CallApiByStartHome(false));
  WaitForNetwork();
  SceneHome::SetEnableIconCheck(true);
  driver.WaitUntil([] { return !UserBirthdayEventDataManager::Get(); }, "the birthday dropped");
  EXPECT_TRUE(PopupDataManager::Get(kHeldPopup));
}

}  // namespace

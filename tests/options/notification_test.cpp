/*
 * Changes switches in the notification settings and checks where each choice goes once OK is
 * tapped. OpenNotifications walks from the home through the menu to the view, which leaves two
 * views on the option root: the menu and the notifications. ViewCount falling back to one
 * therefore shows that OK closed the view. The stored choices are read straight from the save
 * data, and the requests from the test server.
 */
#include <gmock/gmock.h>

#include "data/save/save_data.h"
#include "net/api/user.h"
#include "net/enums/request.h"
#include "options/root/option_root.h"
#include "tests/home/home_test.h"
#include "ui_common/loading/loading_manager.h"

namespace {

using TAVRO::Data::SaveData;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Option::OptionRoot;

class NotificationTest : public HomeTest {
 protected:
  void OpenNotifications() {
    ReachHome();
    WaitForSilence();
    driver.Tap("HomeHeader/Counters/Option");
    driver.WaitFor(ByText(LocalizeManager::Get("OPTION_NOTIFICATION_TITLE")));
    driver.Frames(30);
    driver.Tap(ByText(LocalizeManager::Get("OPTION_NOTIFICATION_TITLE")));
    driver.Frames(30);
  }
  static size_t ViewCount() {
    return GameObject::Find("Root")->GetComponent<OptionRoot>()->Views().size();
  }
  static TAVRO::Data::UserData& settings() { return SaveData::Instance().userData; }
};

TEST_F(NotificationTest, TurningNewsOffTellsTheServerAndTheOtherRowsStayOnTheDevice) {
  OpenNotifications();
  EXPECT_EQ(ViewCount(), 2u);
  Shot("option_notifications");
  // Drops what reaching the home and opening the view sent, so that the counts below cover the
  // switches alone.
  server.ForgetReceived();

  // Only the AP row: stored, nothing sent, and the view closes.
  driver.Tap("Ap/Switch");
  driver.Tap("NotificationOk");
  driver.Frames(30);
  EXPECT_FALSE(settings().IsNotificationApRecv());
  EXPECT_TRUE(settings().IsNotificationNews());
  EXPECT_EQ(server.Count("user/setConfig"), 0);
  EXPECT_EQ(ViewCount(), 1u);

  // The view shows what was stored; news off is one player setting.
  driver.Tap(ByText(LocalizeManager::Get("OPTION_NOTIFICATION_TITLE")));
  driver.Frames(30);
  driver.Tap("News/Switch");
  driver.Tap("NotificationOk");
  WaitForNetwork();
  driver.Frames(30);
  // Counted over both taps on OK: the AP change added nothing, so the one request comes from the
  // news change.
  ASSERT_EQ(server.Count("user/setConfig"), 1);
  const auto body = server.LastBody<TAVRO::Network::Api::UserSetConfig>();
  ASSERT_EQ(body.config.size(), 1u);
  EXPECT_EQ(body.config[0].id, 3);
  EXPECT_EQ(body.config[0].value, 0);
  EXPECT_FALSE(settings().IsNotificationNews());
  // Saving the news row must not put back the AP row that the first OK stored.
  EXPECT_FALSE(settings().IsNotificationApRecv());
  EXPECT_EQ(ViewCount(), 1u);
}

TEST_F(NotificationTest, ARefusedSettingStillKeepsTheChoiceAndClosesTheView) {
  OpenNotifications();
  // The server answers the setting with an error. Storing the choice, closing the view and taking
  // the loading view down must not depend on a good reply.
  server.Fail("user/setConfig", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("News/Switch");
  driver.Tap("NotificationOk");
  WaitForNetwork();
  driver.Frames(30);
  EXPECT_FALSE(settings().IsNotificationNews());
  EXPECT_EQ(ViewCount(), 1u);
  EXPECT_FALSE(TAVRO::Common::Loading::LoadingManager::IsViewSimple());
}

}  // namespace

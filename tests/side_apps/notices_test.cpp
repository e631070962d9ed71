/*
 * Exercises the notice list and the site banners on panels built from inline XML, with no scene
 * around them. The fixture starts a session and fills the static InfoDataManager, from which both
 * controllers take their rows. A tap then travels from the row through the controller to the test
 * server, or to the opened addresses, and comes back as a new unread count. The count callbacks
 * have to be connected before Initialize, which reports the first count.
 */
#include <gmock/gmock.h>

#include "data/post/info_data_manager.h"
#include "engine/host/application.h"
#include "net/api/notice.h"
#include "side_apps/post/info_menu_controller.h"
#include "tests/support/game_test.h"
#include "ui_common/loading/toast_common.h"

namespace {

using namespace TAVRO::ScenePost::UI;
using TAVRO::Data::InfoDataManager;
namespace Response = TAVRO::Network::Response;

class NoticesTest : public GameTest {
 protected:
  // Notices 1 and 3 are unread and 2 is read; site 10 is new and 11 is not. Every expected count
  // and id below follows from these records, so a change here has to be carried into the tests.
  NoticesTest() {
    StartSession();
    const auto record = FromJson<Response::Info>(R"({
      "list":[{"id":1,"title":"Spring story event","update_time":"2024-03-05 09:07:00 +00:00",
               "sent_time":"2024-03-05 09:00:00 +00:00","is_new":1,"message":"Come and play"},
              {"id":2,"title":"Maintenance finished","update_time":"2024-03-01 12:00:00 +00:00",
               "sent_time":"2024-03-01 12:00:00 +00:00","is_new":0},
              {"id":3,"title":"New cards","update_time":"2024-02-20 12:00:00 +00:00",
               "sent_time":"2024-02-20 12:00:00 +00:00","is_new":1}],
      "url":[{"id":10,"title":"Site","url":"https://example.com/news","image":"site","end":"",
              "is_new":1,"sort_no":1},
             {"id":11,"title":"Local","url":"file:///etc/passwd","image":"x",
              "end":"2024-12-31 23:59:00 +00:00","is_new":0,"sort_no":2}]})");
    InfoDataManager::Set(*record);
  }
  // Builds the list with one row template and waits for Initialize to finish, so a test receives a
  // menu whose rows and badge are ready.
  Ref<InfoMenuController> Notices() {
    const auto menu = ShowXml(R"(<Panel size="1300 900">
        <InfoMenuController infoBarTemplate="#row" content="#content" buttonOpenAllInfo="#all"/>
        <Panel id="content" anchor="fill-top" size="0 700">
          <VerticalLayoutGroup spacing="16" childAlignment="UpperCenter"/>
          <Include src="Post/InfoBar" id="row"/>
        </Panel>
        <Button id="all" name="ReadAll" anchor="bottom" size="400 90" color="@rose" radius="45"/>
      </Panel>)")
                          ->GetComponent<InfoMenuController>();
    // Connected ahead of Initialize, as the tests expect the starting count in the badge without
    // any tap.
    menu->OnUnreadCount = {kNoOwner, [this](int count) { badge = count; }};
    Run(menu->Initialize(nullptr));
    return menu;
  }

  // No count is negative, so -1 left here means that nothing was reported, which a zero could not
  // tell apart.
  int badge = -1;
};

TEST_F(NoticesTest, OpeningAnUnreadNoticeMarksItReadOnTheServerAndInTheList) {
  const Ref<InfoMenuController> menu = Notices();
  EXPECT_EQ(badge, 2);
  // A full date and time such as 2024-03-05 09:07:00 takes 10 + 1 + 8 = 19 characters. Only the
  // length is checked, not the hour or the separators.
  EXPECT_EQ(menu->GetComponentsInChildren<InfoBar>()[0]
                ->transform()
                ->Find("textUpdateTime")
                ->GetComponent<Text>()
                ->text.size(),
            19u);
  driver.Frames(2);
  Shot("notices");
  driver.Tap(ByText("Spring story event"));
  WaitForNetwork();
  driver.Frames(2);
  // Read before the next tap, which sends a request of its own and would become the last body.
  EXPECT_EQ(server.LastBody<TAVRO::Network::Api::InfoViewInfo>().info_id, 1);
  EXPECT_EQ(badge, 1);
  driver.Tap(ByText("Maintenance finished"));
  WaitForNetwork();
  driver.Frames(2);
  EXPECT_EQ(server.Count("info/viewInfo"), 2);  // Also when it was read already.
}

TEST_F(NoticesTest, ReadingAllSendsOneRequestPerUnreadNoticeInOrder) {
  Notices();
  driver.Tap("ReadAll");
  WaitForNetwork();
  driver.Frames(5);
  // The ids are gathered in the order the server received them, so the check below covers the
  // order as well as the choice of notices.
  std::vector<int> sent;
  for (const auto& request : server.received("info/viewInfo")) {
    sent.push_back(FromJson<TAVRO::Network::Api::InfoViewInfo::PostData>(request.json)->info_id);
  }
  // Notice 2 was read already and is left out here, although a tap on such a row by itself does
  // send a report.
  EXPECT_THAT(sent, testing::ElementsAre(1, 3));
  EXPECT_EQ(badge, 0);
  for (const auto& info : InfoDataManager::InfoDatas()) EXPECT_FALSE(info->IsNew()) << info->ID();
  EXPECT_TRUE(TAVRO::Common::ToastCommonManager::IsToastNow());
}

// The rows count as read, as after any report; only the toast waits for the server's word.
TEST_F(NoticesTest, ReadingAllThatTheServerRefusesSaysNothingOfSuccess) {
  Notices();
  server.Fail("info/viewInfo", Fault::Status(TAVRO::Network::AppStatus::Ignore), 1, 1);
  driver.Tap("ReadAll");
  WaitForNetwork();
  driver.Frames(5);
  // Both unread notices are still reported: a refusal does not cut the run short.
  EXPECT_EQ(server.Count("info/viewInfo"), 2);
  EXPECT_EQ(badge, 0);
  EXPECT_FALSE(TAVRO::Common::ToastCommonManager::IsToastNow());
}

TEST_F(NoticesTest, BannersOpenOnlyWebAddressesAndShowTheirEnd) {
  const auto sites = ShowXml(R"(<Panel size="1300 900">
      <SiteMenuController bannerBarTemplate="#banner"/>
      <Panel anchor="fill-top" size="0 700">
        <VerticalLayoutGroup spacing="16" childAlignment="UpperCenter"/>
        <Include src="Post/BannerBar" id="banner"/>
      </Panel>
    </Panel>)")
                         ->GetComponent<SiteMenuController>();
  int fresh = -1;
  sites->OnNewCount = {kNoOwner, [&fresh](int count) { fresh = count; }};
  sites->Initialize(nullptr);
  // Of the two sites only the first carries is_new.
  EXPECT_EQ(fresh, 1);
  driver.Frames(2);
  Shot("banners");
  const auto bars = sites->GetComponentsInChildren<BannerBar>();
  ASSERT_EQ(bars.size(), 2u);
  // The first site's end is an empty string, so its limit is hidden; the second has a date and
  // shows it.
  EXPECT_FALSE(bars[0]->transform()->Find("Limit")->gameObject()->activeSelf());
  EXPECT_TRUE(bars[1]->transform()->Find("Limit")->gameObject()->activeSelf());
  // Both bars come from one template and share its name, so the second is renamed to give the
  // driver a path of its own.
  bars[1]->gameObject()->name = "LocalFile";
  driver.Tap("BannerBar");
  driver.Tap("LocalFile");
  WaitForNetwork();
  // Both banners were tapped, yet only the https address was opened; the file address leads
  // nowhere.
  EXPECT_THAT(Application::openedUrls(), testing::ElementsAre("https://example.com/news"));
  EXPECT_EQ(fresh, 0);
}

}  // namespace

#include "net/api/notice.h"

#include <gmock/gmock.h>

#include "core/notice/notice_wid_manager.h"
#include "tests/home/home_test.h"

namespace {

using TAVRO::NoticeWidManager;
using TAVRO::Network::ToastType;
using TAVRO::Network::Api::InfoSetToast;
using TAVRO::Network::Api::InfoViewToast;

constexpr const char* kJobDone = "A part-time job is done.";

class NoticeTest : public HomeTest {
 protected:
  /// The server names two finished jobs in the reply of one of the home's badge calls.
  void AnnounceTwoJobsOnEntry() {
    server.Fail("flickreel/getList",
                Fault::Reply(fmt::format(
                    R"({{"api_status":{{"api_status":1}},"server_time":{{"base_time":"{}"}},)"
                    R"("notice_toast":{{"list":[{{"type":10}},{{"type":10}}]}}}})",
                    DateTime::UtcNow().ToString())));
  }

  void WaitForViews(int count) {
    driver.WaitUntil([&] { return server.Count("info/viewToast") == count; }, "the report");
  }

  static int BarCount() { return static_cast<int>(NoticeWidManager::Instance()->Bars().size()); }

  void OpenList() {
    driver.Tap("NoticeWid/Toast/NoticeButton");
    driver.WaitUntil([] { return NoticeWidManager::IsOpen(); }, "the notice list");
    driver.Seconds(0.4f);
  }

  /// Slides the first bar's face sideways by `dx` screen pixels and lets go.
  void SlideBar(float dx) {
    const Vec2 from = driver.Locate("NoticeBar/Face/Button");
    driver.Press(from);
    driver.MoveTo(from + Vec2(dx * 0.3f, 0), 0.05f);
    driver.MoveTo(from + Vec2(dx, 0), 0.2f);
    driver.Release();
    driver.Frames(2);
  }
};

TEST_F(NoticeTest, TwoAnnouncedJobsMakeOneRegisteredToastAndOneBar) {
  ReachTitle();
  AnnounceTwoJobsOnEntry();
  driver.Tap("GameStart");
  driver.WaitFor(ByText(kJobDone));
  driver.Seconds(0.4f);
  Shot("notice_toast");
  WaitForHome();
  ASSERT_EQ(server.Count("info/setToast"), 1) << "one notice for each kind in a reply";
  const auto raised = server.LastBody<InfoSetToast>();
  EXPECT_EQ(raised.toast_type, ToInt(ToastType::Job));
  EXPECT_EQ(raised.toast_id, 0);
  EXPECT_EQ(BarCount(), 1);

  driver.WaitUntilGone(ByText(kJobDone));
  OpenList();
  EXPECT_TRUE(driver.IsVisible(ByText("0 min ago")));
  Shot("notice_list");
  SlideBar(200);
  WaitForViews(1);
  EXPECT_EQ(server.LastBody<InfoViewToast>().view_type, 1) << "slid open";
  EXPECT_EQ(BarCount(), 0);
  EXPECT_TRUE(driver.IsVisible(ByText("Jobs is not in this version yet.")))
      << "the job app is not built, and says so";
}

TEST_F(NoticeTest, ADeletedBarIsReportedAndTheServerForgetsIt) {
  ReachHome();
  WaitForSilence();
  NoticeWidManager::AddNotice(ToastType::Chapter, 0, 0);
  driver.WaitUntil([] { return BarCount() == 1; }, "the chapter notice's bar");
  driver.WaitUntilGone(ByText("A new chapter has opened."));
  OpenList();
  SlideBar(-200);
  Shot("notice_delete");
  driver.Tap("NoticeBar/Delete/DeleteButton");
  driver.WaitUntil([] { return BarCount() == 0; }, "the bar to slide out");
  WaitForViews(1);
  EXPECT_EQ(server.LastBody<InfoViewToast>().view_type, 2);
  EXPECT_TRUE(driver.IsVisible(ByText("No notices right now.")));
  Relaunch();
  ReachHome();
  EXPECT_EQ(BarCount(), 0) << "a deleted notice stays deleted";
}

TEST_F(NoticeTest, ANoticeRaisedBeforeTheHomeWaitsForIt) {
  ReachTitle();
  NoticeWidManager::AddNotice(ToastType::Chapter, 0, 0);
  EXPECT_FALSE(NoticeWidManager::IsExistInstance()) << "raising one creates no bare manager";
  driver.Tap("GameStart");
  WaitForHome();
  driver.WaitUntil([] { return BarCount() == 1; }, "the held notice's bar");
  EXPECT_EQ(server.Count("info/setToast"), 1);
  EXPECT_TRUE(NoticeWidManager::Pending().empty());
}

}  // namespace

/*
 * Opens an anniversary dialog for an event that is in no data and checks that it gives up by
 * itself without leaving the home changed.
 */
#include "core/notice/notice_wid_manager.h"
#include "home/popups/modal_anniversary.h"
#include "tests/home/home_test.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Modal::ModalAnniversary;
using TAVRO::Modal::ModalManager;
using TAVRO::SceneHome::UI::NoticeWid::NoticeWidManager;

class HomeDialogsTest : public HomeTest {};

TEST_F(HomeDialogsTest, AnAnniversaryThatNothingKnowsAsksOnceAgainThenClosesAndKeepsTheToasts) {
  constexpr int kUnknownEvent = 4242;
  ReachHome();
  WaitForSilence();
  WaitForNetwork();
  // Both values are noted before the dialog opens, since the home has already fetched its data and
  // the toasts may be on or off.
  const bool toasts = NoticeWidManager::EnableNoticeToast();
  const int refreshes = server.Count("info/getHomeData");
  const Coroutine open = Start(ModalManager::OpenAnniversary<ModalAnniversary>(kUnknownEvent));
  // Waits for the opening coroutine to end, because the dialog is never there to wait for.
  driver.WaitUntil([&] { return !open.IsRunning(); }, "the dialog to give up");
  EXPECT_FALSE(GameObject::Find("Modal_Anniversary"));
  EXPECT_EQ(server.Count("info/getHomeData"), refreshes + 1) << "the home data is asked once";
  EXPECT_EQ(NoticeWidManager::EnableNoticeToast(), toasts);
  EXPECT_TRUE(driver.IsTappable("PageRight")) << "the home goes on";
}

}  // namespace

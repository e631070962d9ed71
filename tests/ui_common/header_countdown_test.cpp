// The AP countdown of the apps whose header stands over a title bar: it hangs below the header's
// band, and it is drawn whole, with nothing of the screen over it.
#include <gmock/gmock.h>

#include "devserver/player/wallet.h"
#include "tests/home/home_test.h"
#include "tests/support/drawn_over.h"
#include "tests/title/lesson_arrow.h"
#include "ui_common/header/ap_count_down.h"
#include "ui_common/header/ap_recovery_manager.h"

namespace {

using TAVRO::Common::APRecoveryManager;
using TAVRO::Common::Header::ApCountDown;

/// Low enough for a veteran's AP to be regenerating.
constexpr int kApLeft = 30;

class HeaderCountdownTest : public HomeTest, public testing::WithParamInterface<const char*> {};

TEST_P(HeaderCountdownTest, TheApCountdownIsDrawnOverTheTitleBar) {
  ReachTitle();
  SetServerCount(devserver::kApItemId, kApLeft);
  Relaunch();
  ReachHome();
  ShowAppList();
  ShowAppPageOf(GetParam());
  driver.Tap(GetParam());
  driver.WaitUntil([] { return !TAVRO::SceneHome::App::AppSceneManager::IsLoading(); },
                   "the app's opening to end");
  driver.WaitFor("HeaderCommon/Counters/Currencies/AP/Countdown");
  driver.Seconds(1);
  ASSERT_TRUE(APRecoveryManager::IsRecoverying());
  int shown = 0;
  for (const Ref<ApCountDown>& countdown : LessonArrow::Shown<ApCountDown>()) {
    if (!countdown->IsActive()) continue;
    ++shown;
    EXPECT_THAT(DrawnOver(countdown->RootObj()->transform()), testing::IsEmpty());
  }
  EXPECT_GT(shown, 0);
  Shot(fmt::format("header_countdown_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Apps, HeaderCountdownTest,
                         testing::Values("Icon_Vestaire", "Icon_Mail", "Icon_Todo", "Icon_Jobs"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

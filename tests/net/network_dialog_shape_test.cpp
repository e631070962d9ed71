// The network's dialogs in each of the game's four languages: each comes up from its fault, reads
// inside its box in the player's language, and goes on or restarts the game once answered.
#include <optional>

#include "engine/http/reachability.h"
#include "net/api/user.h"
#include "net/client/network_dialog.h"
#include "tests/net/net_test.h"
#include "tests/support/shape_look.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Network {
namespace {

/// How a dialog is brought up: a fault of the server, or no network at all.
struct DialogCase {
  const char* what;
  NetworkDialog dialog;
  std::optional<Fault> fault;
  int times = 1;
  bool restarts = false;
};

class NetworkDialogShapeTest : public ShapedTest<NetTest> {
 protected:
  NetworkDialogShapeTest() : ShapedTest("net") {}

  /// As a screen does around its call, the loading overlay is up: each dialog is read and answered
  /// above it.
  void LookAt(const DialogCase& shown) {
    using Common::Loading::LoadingManager;
    StartSession();
    LoadingManager::SetSimpleLoading(true, false, true, false);
    if (shown.fault) {
      server.Fail("user/getConfig", *shown.fault, shown.times);
    } else {
      engine::OverrideReachability(engine::NetworkReachability::NotReachable);
    }
    const auto request = Dispatch<Api::UserGetConfig>();
    driver.WaitFor(engine::ByText(Localized(shown.dialog.title)));
    Look(shown.what, 1);
    engine::OverrideReachability(std::nullopt);
    Answer(shown.dialog.title, shown.dialog.button);
    if (shown.restarts) {
      EXPECT_EQ(NetworkManager::PlayerId(), 0) << shown.what;
      WaitForNetwork();
    } else {
      WaitUntilFinished(request);
      EXPECT_EQ(request->Status, Status::Success) << shown.what;
    }
    LoadingManager::SetSimpleLoading(false, false, true, false);
  }
};

TEST_P(NetworkDialogShapeTest, EachDialogReadsInItsLanguageAndAnswersAsItSays) {
  driver.timeLimit = 400;
  host.patience = std::chrono::milliseconds(0);
  const DialogCase cases[] = {
      {"failure", kFailureDialog, Fault::Http500(), 11},
      {"timeout", kTimeoutDialog, Fault::Stall()},
      {"offline", kOfflineDialog, std::nullopt},
      {"busy", kBusyDialog, Fault::Status(AppStatus::Retry)},
      {"session_ended", kRebootDialog, Fault::Status(AppStatus::SessionExpired), 1, true},
      {"suspended", kBannedDialog, Fault::Status(AppStatus::BanTarget), 1, true},
      {"unreadable", kUnreadableDialog, Fault::Reply(R"({"api_status":{"api_status":"one"}})"), 1,
       true},
      {"maintenance", kMaintenanceDialog, Fault::Status(AppStatus::Maintenance), 1, true},
      {"update", kAppUpdateDialog, Fault::Status(AppStatus::AppUpdate), 1, true},
  };
  for (const DialogCase& shown : cases) {
    SCOPED_TRACE(shown.what);
    LookAt(shown);
  }
  TakeErrors();
}

// The network's dialogs are the system's own: every language the game ships reads them.
INSTANTIATE_TEST_SUITE_P(Shapes, NetworkDialogShapeTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);
INSTANTIATE_TEST_SUITE_P(OtherLanguages, NetworkDialogShapeTest,
                         ::testing::ValuesIn(kChineseAndKorean), ShapeName);

}  // namespace
}  // namespace TAVRO::Network

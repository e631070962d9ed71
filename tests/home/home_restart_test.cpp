/*
 * Opens an app and a dialog over the home, lets the server report an expired session, and checks
 * what is left after the return to the title. Scenes, dialogs and added back actions must be gone,
 * while the notice area and the launcher stay but are switched off. Each server fault is set
 * before the tap that sends the request it answers.
 */
#include "core/app/app_scene_manager.h"
#include "core/input/back_button_manager.h"
#include "core/notice/notice_wid_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/blur/modal_blur.h"
#include "home/launcher/launcher.h"
#include "net/request/base.h"
#include "tests/home/home_test.h"

namespace {

using OrbisUtil::Scene::SceneManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Network::AppStatus;
using TAVRO::SceneHome::App::AppSceneManager;

class HomeRestartTest : public HomeTest {
 protected:
  static Target Text(const char* key) { return ByText(LocalizeManager::Get(key)); }
};

TEST_F(HomeRestartTest, AnExpiredSessionUnderAnAppAndADialogLeadsToAFreshTitle) {
  ReachTitle();
  // Counted at the title, before the home adds its own back actions, so that any action left after
  // the restart makes the numbers differ.
  const size_t titleBackActions = TAVRO::BackButtonManager::backActions().size();
  driver.Tap("GameStart");
  WaitForHome();
  WaitForSilence();
  WaitForNetwork();

  // The phone asks for its targets as it opens; the server is busy, so a dialog waits over it.
  server.Fail("info/getTargetAccess", Fault::Status(AppStatus::Retry));
  ShowAppList();
  driver.Tap("Icon_Phone");
  driver.WaitFor(Text("NETWORK_00023"));
  ASSERT_TRUE(SceneManager::IsLoaded(SceneId::ScenePhone));
  driver.Seconds(0.5f);
  Shot("home_restart_busy_over_app");

  // Set while the busy dialog is still open: the tap on its button repeats the request, and this
  // time the reply ends the session.
  server.Fail("info/getTargetAccess", Fault::Status(AppStatus::SessionExpired));
  driver.Tap(Text("NETWORK_00025"));
  driver.WaitFor(Text("NETWORK_00005"));
  driver.Seconds(0.5f);
  Shot("home_restart_session_expired");
  // The counter has to be above 0 here, or finding 0 after the restart would prove nothing.
  ASSERT_GT(Common::Modal::ModalBlur::Counter(), 0) << "the dialog blurs the app behind it";
  // Forgets the requests of the old session, so that the first operation found below is one sent
  // after the restart.
  server.ForgetReceived();
  driver.Tap(Text("NETWORK_00007"));
  driver.WaitUntil([] { return static_cast<bool>(TAVRO::SceneTitle::SceneTitle::Current()); },
                   "the title");
  driver.WaitFor("GameStart");
  ForgiveSoundSetUp();

  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::ScenePhone));
  EXPECT_FALSE(SceneManager::IsLoaded(SceneId::SceneHomeNew));
  EXPECT_EQ(AppSceneManager::NumExecuteAppScenes(true), 0) << "no app is left";
  EXPECT_EQ(Common::Modal::ModalBlur::Counter(), 0) << "no dialog is left";
  EXPECT_EQ(TAVRO::BackButtonManager::backActions().size(), titleBackActions)
      << "no back action of the home or the app is left";
  ASSERT_TRUE(TAVRO::NoticeWidManager::IsExistInstance()) << "the notice area outlives a restart";
  EXPECT_FALSE(TAVRO::NoticeWidManager::Enable());
  EXPECT_FALSE(TAVRO::NoticeWidManager::EnableNoticeToast());
  ASSERT_TRUE(TAVRO::Launcher::Launcher::IsExist()) << "so does the quick-launch bar";
  EXPECT_FALSE(TAVRO::Launcher::Launcher::Enable());
  const auto sent = server.received();
  // Requests without a body have no counter to read, so the search goes on to the first one with
  // JSON.
  const auto firstOperation = std::ranges::find_if(
      sent, [](const TestServer::Received& received) { return !received.json.empty(); });
  ASSERT_NE(firstOperation, sent.end());
  EXPECT_EQ(FromJson<TAVRO::Network::Api::Base::PostBase>(firstOperation->json)->request_counter, 1)
      << firstOperation->name << " starts the count again";
}

}  // namespace

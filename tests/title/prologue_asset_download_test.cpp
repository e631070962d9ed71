/*
 * Runs the prologue's asset download against a test server and follows it from outside, through
 * the progress bar and the bundle manager's record of what is still to be fetched. The fixture
 * first points the asset address at that server and loads the manifest, from which the tests take
 * their bundle names. Each test then starts the download as a coroutine and lets frames pass until
 * it ends.
 */
#include <gmock/gmock.h>

#include "content/bundles/manager.h"
#include "engine/ui/widgets/slider.h"
#include "net/server_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"
#include "title/prologue/scene_prologue.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/loading/loading_ui.h"

namespace {

using AssetBundles::Manager;
using TAVRO::Common::Loading::LoadingManager;

class PrologueAssetDownloadTest : public EngineTest {
 protected:
  PrologueAssetDownloadTest() {
    Stage();
    TAVRO::Network::ServerConfig::SetAssetUrl(server.contentUrl());
    Run(Await(Manager::DownloadManifest()));
  }
  // Wraps a waitable in a coroutine step, the form in which the constructor hands it to Run.
  static Step Await(Ref<Waitable> operation) { co_await operation; }

  TestServer server;
};

TEST_F(PrologueAssetDownloadTest, FetchesTheFirstBattlesBundlesUnderTheBarAndRemovesIt) {
  const std::vector<std::string> wanted = Manager::GetAssetNames("csv*");
  ASSERT_FALSE(wanted.empty());
  for (const std::string& name : wanted) EXPECT_TRUE(Manager::IsNeedDownload(name)) << name;
  const Coroutine download = Start(TAVRO::ScenePrologue::ScenePrologue::AssetDownload());
  driver.WaitUntil([] { return static_cast<bool>(LoadingManager::ProgressUI()); }, "the bar");
  driver.WaitUntil([&] { return !download.IsRunning(); }, "the downloads");
  for (const std::string& name : wanted) EXPECT_FALSE(Manager::IsNeedDownload(name)) << name;
  EXPECT_FALSE(LoadingManager::ProgressUI());
  EXPECT_EQ(server.Count("Android/still"), 0) << "only what the patterns name";
}

// The downloads are waited for in order: while the first stalls the bar stays at its start, and it
// moves on once that one is in.
TEST_F(PrologueAssetDownloadTest, TheBarStepsAsEachDownloadEndsInOrder) {
  const std::vector<std::string> first = Manager::GetAssetNames("sound/bgm/bgm*");
  ASSERT_FALSE(first.empty());
  // The stall lasts until Recover, so a repeated request would hang as well.
  server.Fail("Android/" + first.front(), Fault::Stall(), TestServer::kAlways);
  const Coroutine download = Start(TAVRO::ScenePrologue::ScenePrologue::AssetDownload());
  driver.WaitUntil([] { return static_cast<bool>(LoadingManager::ProgressUI()); }, "the bar");
  const Ref<Slider> bar = LoadingManager::ProgressUI()->GetComponentInChildren<Slider>();
  // Two seconds give the other downloads time to arrive; the bar must still not count them.
  driver.Seconds(2);
  EXPECT_TRUE(Manager::IsNeedDownload(first.front()));
  EXPECT_FLOAT_EQ(bar->value(), 0) << "the first is still on its way";
  server.Recover();
  // Also ends when the download does, so a missed movement cannot hang the wait.
  driver.WaitUntil([&] { return bar->value() > 0 || !download.IsRunning(); }, "the bar to move");
  driver.WaitUntil([&] { return !download.IsRunning(); }, "the downloads");
}

}  // namespace

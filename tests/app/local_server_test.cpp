#include "app/local_server.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "app/game.h"
#include "content/localize/localize_manager.h"
#include "net/network_manager.h"
#include "tests/support/engine_test.h"
#include "title/scene/scene_title.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using ::testing::HasSubstr;

class LocalServerStartTest : public EngineTest {
 protected:
  void TearDown() override {
    StopLocalServer();
    EngineTest::TearDown();
  }
  /// Where the game keeps the new player's local server's accounts.
  Path Database() const { return dataDir() / "new/server.sqlite"; }
  /// The dated copies kept beside the database.
  std::vector<Path> Kept() const {
    std::vector<Path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(Database().parent_path())) {
      if (entry.path().filename().string().starts_with("server.sqlite.kept-")) {
        kept.push_back(entry.path());
      }
    }
    return kept;
  }
};

TEST_F(LocalServerStartTest, ADamagedDatabaseIsNamedAndThePlayerMayMoveItAsideAndStartAfresh) {
  const std::string damaged(4096, '\x42');
  WriteFile(Database(), damaged);
  ConnectToServer("", "new");
  ASSERT_TRUE(LocalDatabaseTrouble());
  EXPECT_EQ(LocalDatabaseTrouble()->file(), Database());
  EXPECT_THAT(LocalDatabaseTrouble()->cause(), HasSubstr("not a database"));

  StartGame();
  driver.WaitFor(ByText(Database().string()));
  driver.Seconds(0.5f);
  Shot("local_database_damaged");
  EXPECT_EQ(ReadFile(Database()), damaged) << "nothing is lost before the player agrees";
  driver.Tap(ByText(LocalizeManager::Get("TITLE_SERVER_DATABASE_MOVE")));
  driver.WaitUntil([] { return bool(TAVRO::SceneTitle::SceneTitle::Current()); }, "the title");
  driver.WaitUntil([] { return TAVRO::Network::NetworkManager::PlayerId() != 0; },
                   "a new player's sign-in");
  const auto kept = Kept();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(kept[0]), damaged);
}

/// Runs the game's program with these arguments; its exit code and what it printed on stderr.
std::pair<int, std::string> RunGame(std::vector<std::string> arguments, const Path& errors) {
  arguments.insert(arguments.begin(), (ProgramDir() / "tavro").string());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t process = 0;
  EXPECT_EQ(posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(process, &status, 0);
  return {WEXITSTATUS(status), ReadFile(errors).value_or("")};
}

TEST_F(LocalServerStartTest, AnEmptyDataFolderNameIsRefusedNotTakenForTheDefault) {
  const auto [code, errors] = RunGame({"--data-dir", "", "--headless"}, dataDir() / "errors");
  EXPECT_EQ(code, EXIT_FAILURE);
  EXPECT_THAT(errors, HasSubstr("--data-dir needs a folder"));
}

TEST_F(LocalServerStartTest, AnAccountThatIsNoStepIsRefusedBeforeAnythingStarts) {
  const auto [code, errors] =
      RunGame({"--account", "step-x", "--headless", "--data-dir", dataDir().string()},
              dataDir() / "errors");
  EXPECT_NE(code, EXIT_SUCCESS);
  EXPECT_THAT(errors, HasSubstr("new|veteran|step-N"));
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "step-x"));
}

}  // namespace

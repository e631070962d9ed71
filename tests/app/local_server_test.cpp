/*
 * Checks what the player meets when the local server's database is damaged, emptied, out of reach
 * or moved aside, and which command lines the game refuses. The database tests run in the test's
 * own process: they prepare a file or folder, connect as a new player, then start the game and
 * answer its dialog by its text. Calling SetDataDir again after StopLocalServer stands in for a
 * restart of the game. The command-line tests start the real program through RunGame and read its
 * exit code and stderr.
 */
#include "app/local_server.h"

#include <gmock/gmock.h>

#include <climits>

#include "app/game.h"
#include "content/localize/localize_manager.h"
#include "net/network_manager.h"
#include "tests/app/game_process.h"
#include "tests/support/engine_test.h"
#include "tests/support/full_disk.h"
#include "title/scene/scene_title.h"

namespace {

using TAVRO::Localize::LocalizeManager;
using ::testing::HasSubstr;

class LocalServerStartTest : public EngineTest {
 protected:
  void TearDown() override {
    // The server goes first, while the fixture it was started under still stands.
    StopLocalServer();
    EngineTest::TearDown();
  }
  /// Where the game keeps the new player's local server's accounts.
  Path Database() const { return dataDir() / "new/server.sqlite"; }
  /// The dated copies kept beside the database.
  std::vector<Path> Kept() const {
    std::vector<Path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(Database().parent_path())) {
      const std::string name = entry.path().filename().string();
      // SQLite names its companion files by adding -wal and -shm to the database's name, so
      // without this filter one kept copy could be counted as up to three.
      if (name.starts_with("server.sqlite.kept-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        kept.push_back(entry.path());
      }
    }
    return kept;
  }
};

TEST_F(LocalServerStartTest, ADamagedDatabaseIsNamedAndThePlayerMayMoveItAsideAndStartAfresh) {
  // These 4096 equal bytes lack the header that SQLite looks for, so opening them fails. They also
  // make the later comparisons strict: the file must stay byte for byte the same until the tap,
  // and the kept copy must match it afterwards.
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

TEST_F(LocalServerStartTest, AnEmptiedDatabaseIsNamedAsEmptyKeptAndNotOfferedBack) {
  // SQLite opens a file of no length as a new database without complaint, so this case has to be
  // noticed by its size and gets a text of its own.
  WriteFile(Database(), "");
  ConnectToServer("", "new");
  ASSERT_TRUE(LocalDatabaseTrouble());
  EXPECT_TRUE(LocalDatabaseTrouble()->damaged());
  StartGame();
  driver.WaitFor(ByText(
      Format(LocalizeManager::Get("TITLE_SERVER_DATABASE_EMPTY_TEXT"), Database().string())));
  EXPECT_EQ(ReadFile(Database()), "") << "nothing is written over it before the player agrees";

  driver.Seconds(0.5f);
  driver.Tap(ByText(LocalizeManager::Get("TITLE_SERVER_DATABASE_MOVE")));
  driver.WaitUntil([] { return bool(TAVRO::SceneTitle::SceneTitle::Current()); }, "the title");
  ASSERT_EQ(Kept().size(), 1u);
  StopLocalServer();
  SetDataDir(dataDir());  // As the next start of the game.
  ConnectToServer("", "new");
  EXPECT_FALSE(DatabaseMovedAside()) << "it held no accounts to give back";
}

TEST_F(LocalServerStartTest, ADatabaseOutOfReachIsKeptAndTriedAgainNotMovedAside) {
  {
    // `full` lives only in this block, so the retry at the end of the test does not start under
    // the limit.
    const FullDisk full;  // The server inherits the limit when it starts.
    ConnectToServer("", "new");
  }
  ASSERT_TRUE(LocalDatabaseTrouble());
  EXPECT_FALSE(LocalDatabaseTrouble()->damaged());
  EXPECT_THAT(LocalDatabaseTrouble()->cause(), HasSubstr("File too large"));
  StartGame();
  driver.WaitFor(ByText(Database().parent_path().string()));
  driver.Seconds(0.5f);
  Shot("local_database_out_of_reach");
  // Moving the file aside would not help when the disk is at fault, so the dialog must offer only
  // the retry here.
  EXPECT_THAT(driver.Dump(),
              testing::Not(HasSubstr(LocalizeManager::Get("TITLE_SERVER_DATABASE_MOVE"))));
  driver.Tap(ByText(LocalizeManager::Get("TITLE_SERVER_DATABASE_RETRY")));
  driver.WaitUntil([] { return bool(TAVRO::SceneTitle::SceneTitle::Current()); }, "the title");
  EXPECT_TRUE(Kept().empty());
}

// A folder whose name is too long for the accounts is named as such: no space to free, no right to
// give, and no use in trying again there.
TEST_F(LocalServerStartTest, AnOverlongFolderIsNamedAsSuchAndOnlyAnotherFolderIsOffered) {
  // Each pass adds a slash and 255 / 2 = 127 letters, so every single name is allowed and only the
  // sum is too long. The loop stops at the first length of 4036 or more, at most 4035 + 128 =
  // 4163.
  constexpr size_t kOverlongFolder = 4036;
  Path deep = dataDir();
  while (deep.native().size() < kOverlongFolder) deep /= std::string(NAME_MAX / 2, 'd');
  SetDataDir(deep);
  ConnectToServer("", "new");
  ASSERT_TRUE(LocalDatabaseTrouble());
  EXPECT_EQ(LocalDatabaseTrouble()->trouble(), UnusableDatabase::Trouble::PathTooLong);
  StartGame();
  driver.WaitFor(ByText("Start the game with a folder of a shorter name"));
  driver.Seconds(0.5f);
  Shot("local_database_overlong_path");
  const std::string shown = driver.Dump();
  EXPECT_THAT(shown, HasSubstr("characters long"));
  EXPECT_THAT(shown, testing::Not(HasSubstr("Free some space")));
  EXPECT_THAT(shown, testing::Not(HasSubstr(LocalizeManager::Get("TITLE_SERVER_DATABASE_RETRY"))));
}

TEST_F(LocalServerStartTest, ADatabaseMovedAsideIsOfferedBackOnceAtTheNextStart) {
  ConnectToServer("", "new");
  ASSERT_FALSE(LocalDatabaseTrouble());
  // Called directly, without the dialog, since a healthy database gives no trouble to answer. It
  // leaves one kept copy, the old database, and a fresh one in use.
  MoveDatabaseAsideAndStart();
  ASSERT_EQ(Kept().size(), 1u);
  const Path movedAside = Kept()[0];
  EXPECT_FALSE(DatabaseMovedAside()) << "not in the run that moved it";
  StopLocalServer();

  SetDataDir(dataDir());  // As the next start of the game.
  ConnectToServer("", "new");
  ASSERT_EQ(DatabaseMovedAside(), movedAside);
  StartGame();
  driver.WaitFor(ByText(movedAside.string()));
  driver.Seconds(0.5f);
  Shot("local_database_offered_back");
  driver.Tap(ByText(LocalizeManager::Get("TITLE_SERVER_DATABASE_RESTORE")));
  driver.WaitUntil([] { return bool(TAVRO::SceneTitle::SceneTitle::Current()); }, "the title");
  EXPECT_FALSE(std::filesystem::exists(movedAside)) << "it is back in place";
  // The count stays at 1 - 1 + 1 = 1: the old copy leaves the kept ones and the fresh database
  // joins them.
  EXPECT_EQ(Kept().size(), 1u) << "the fresh one is kept in its stead";
  StopLocalServer();

  // A kept copy still lies beside the database at this third start, so the offer cannot rest on
  // finding such a file alone.
  SetDataDir(dataDir());
  ConnectToServer("", "new");
  EXPECT_FALSE(DatabaseMovedAside()) << "offered once";
}

TEST_F(LocalServerStartTest, AnEmptyDataFolderNameIsRefusedNotTakenForTheDefault) {
  const auto [code, errors, _] = RunGame({"--data-dir", "", "--headless"}, dataDir() / "errors");
  EXPECT_EQ(code, EXIT_FAILURE);
  EXPECT_THAT(errors, HasSubstr("--data-dir needs a folder"));
}

TEST_F(LocalServerStartTest, ADataFolderTooLongToWriteInIsRefusedAsTooLong) {
  // The overlong folder is only an argument to the program. The errors file stays in the short
  // data folder, where it can still be opened.
  Path deep = dataDir();
  while (deep.native().size() < PATH_MAX) deep /= std::string(NAME_MAX / 2, 'd');
  const auto [code, errors, _] =
      RunGame({"--data-dir", deep.string(), "--headless"}, dataDir() / "errors");
  EXPECT_EQ(code, EXIT_FAILURE);
  EXPECT_THAT(errors, HasSubstr("characters long"));
  EXPECT_THAT(errors, testing::Not(HasSubstr("Make it writable")));
}

TEST_F(LocalServerStartTest, AnEmptyServerOrAFolderToPlayIsRefusedWithItsReason) {
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  const std::string folder = dataDir().string();
  // The first row names a play file that is never created, yet the reason expected is the
  // server's. RunGame truncates the errors file at each start, so the second row cannot match text
  // left by the first.
  for (const Case& c : std::vector<Case>{
           {{"--server", "", "--headless", "--play", "x.play"}, "--server needs the address"},
           {{"--play", folder, "--headless"}, "is a folder"}}) {
    const auto [code, errors, _] = RunGame(c.arguments, dataDir() / "errors");
    EXPECT_EQ(code, EXIT_FAILURE) << c.reason;
    EXPECT_THAT(errors, HasSubstr(c.reason));
  }
}

TEST_F(LocalServerStartTest, AnAccountThatIsNoStepIsRefusedBeforeAnythingStarts) {
  const auto [code, errors, _] =
      RunGame({"--account", "step-x", "--headless", "--data-dir", dataDir().string()},
              dataDir() / "errors");
  EXPECT_NE(code, EXIT_SUCCESS);
  EXPECT_THAT(errors, HasSubstr("new|veteran|step-N"));
  // An account's data lies in a folder of its name, as "new" does above, so its absence shows that
  // the refusal came before anything was set up.
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "step-x"));
}

}  // namespace

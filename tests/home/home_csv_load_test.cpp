/*
 * Makes the server refuse a character's table and watches what the home's table manager keeps and
 * when it asks again. The manager remembers the character it last tried to load, even after a
 * failure, so only a load of another one makes it read the first again.
 */
#include "home/csv/home_csv_manager.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::SceneHome::CSV::HomeCsvManager;
using ReactionType = HomeCsvManager::ReactionType;

class HomeCsvLoadTest : public GameTest {
 protected:
  void TearDown() override {
    // The manager is reached through static calls and outlives a test, so its rows and its last
    // character are dropped here.
    HomeCsvManager::Destroy();
    LeaveApps({});
    GameTest::TearDown();
  }
  static bool HasTapLines() {
    const auto* rows = HomeCsvManager::GetConditionsByType(ReactionType::TapChara);
    // No entry for the type and an entry without rows both count as having no lines.
    return rows && !rows->empty();
  }
};

TEST_F(HomeCsvLoadTest, ATableThatCouldNotBeReadCountsAsLoadedUntilAnotherCharacterLoads) {
  constexpr int kAurend = 1;
  constexpr int kCorvash = 2;
  const std::string aurendBundle = "Android/" + HomeCsvManager::BundleNameOf(kAurend);
  LogIn();
  PrepareApps();
  server.Fail(aurendBundle, Fault::Http500(), TestServer::kAlways);
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  EXPECT_FALSE(HasTapLines());
  server.Recover();
  // The failed load may have asked more than once, so the count is taken after it and compared,
  // not expected to be a fixed number.
  const int asked = server.Count(aurendBundle);
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  EXPECT_EQ(server.Count(aurendBundle), asked) << "he stays silent, and his table is not asked for";
  EXPECT_FALSE(HasTapLines());
  Run(HomeCsvManager::LoadCharacterCsv(kCorvash));
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  EXPECT_TRUE(HasTapLines()) << "after another character his table is read again";
}

TEST_F(HomeCsvLoadTest, AFailedLoadOfAnotherCharacterEmptiesTheRowsLoadedBefore) {
  constexpr int kAurend = 1;
  constexpr int kCorvash = 2;
  LogIn();
  PrepareApps();
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  // Without rows to begin with, the empty table below would prove nothing.
  ASSERT_FALSE(HomeCsvManager::GetCharaCsv().empty());
  server.Fail("Android/" + HomeCsvManager::BundleNameOf(kCorvash), Fault::Http500(),
              TestServer::kAlways);
  Run(HomeCsvManager::LoadCharacterCsv(kCorvash));
  EXPECT_FALSE(HasTapLines()) << "no line of the character before";
  EXPECT_TRUE(HomeCsvManager::GetCharaCsv().empty());
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  EXPECT_TRUE(HasTapLines()) << "the character before is read again";
}

}  // namespace

#include "home/csv/home_csv_manager.h"
#include "tests/support/game_test.h"

namespace {

using TAVRO::SceneHome::CSV::HomeCsvManager;
using ReactionType = HomeCsvManager::ReactionType;

class HomeCsvLoadTest : public GameTest {
 protected:
  void TearDown() override {
    HomeCsvManager::Destroy();
    LeaveApps({});
    GameTest::TearDown();
  }
  static bool HasTapLines() {
    const auto* rows = HomeCsvManager::GetConditionsByType(ReactionType::TapChara);
    return rows && !rows->empty();
  }
};

TEST_F(HomeCsvLoadTest, AReactionTableThatCouldNotBeReadIsReadAgainOnTheNextLoad) {
  constexpr int kAurend = 1;
  LogIn();
  PrepareApps();
  server.Fail("Android/" + HomeCsvManager::BundleNameOf(kAurend), Fault::Http500(),
              TestServer::kAlways);
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  EXPECT_FALSE(HasTapLines());
  server.Recover();
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  EXPECT_TRUE(HasTapLines()) << "the same character is not taken as loaded";
}

TEST_F(HomeCsvLoadTest, AFailedLoadOfAnotherCharacterKeepsTheRowsLoadedBefore) {
  constexpr int kAurend = 1;
  constexpr int kCorvash = 2;
  LogIn();
  PrepareApps();
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  const HomeCsvManager::Rows aurendRows = HomeCsvManager::GetCharaCsv();
  ASSERT_FALSE(aurendRows.empty());
  server.Fail("Android/" + HomeCsvManager::BundleNameOf(kCorvash), Fault::Http500(),
              TestServer::kAlways);
  Run(HomeCsvManager::LoadCharacterCsv(kCorvash));
  EXPECT_FALSE(HasTapLines()) << "the records of the character before are emptied";
  EXPECT_EQ(HomeCsvManager::GetCharaCsv(), aurendRows);
  // Back to the character before: his table is read again rather than taken as still loaded.
  Run(HomeCsvManager::LoadCharacterCsv(kAurend));
  EXPECT_TRUE(HasTapLines()) << "the character before speaks again";
}

}  // namespace

// Clearing a won battle again without playing it, from the preparation dialog.
#include "content/localize/localize_manager.h"
#include "data/items/item_data_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/quests/scene_option.h"
#include "devserver/player/profile.h"
#include "devserver/player/quest_progress.h"
#include "net/response_cache.h"
#include "tests/battle_prep/battle_prep_test.h"

namespace {

namespace Net = TAVRO::Network;
using QuickBattle = Net::Api::QuestQuickBattle;
using TAVRO::Data::QuestClearDataManager;

constexpr int kApItemId = 5;
constexpr int kCostAp = 5;

class QuickClearTest : public BattlePrepTest {
 protected:
  void OpenWithAp(int ap, bool isVip = false) {
    Open(kFirstBattle, SampleAccount::Veteran(), [&] {
      SetServerCount(kApItemId, ap);
      OnServer([&](devserver::Call& call) { call.Get<devserver::Profile>().user.is_vip = isVip; });
    });
  }
  static int Plays() { return QuestClearDataManager::GetPartClearInfo(kFirstBattle)->play_count; }
};

TEST_F(QuickClearTest, APartWithOneStarOffersNoQuickClear) {
  Open(kFirstBattle, SampleAccount::Veteran(), [&] {
    OnServer([](devserver::Call& call) {
      call.Get<devserver::QuestProgress>().Play(kFirstBattle).star = 1;
    });
  });
  EXPECT_FALSE(driver.IsVisible("QuickThree"));
  EXPECT_TRUE(driver.IsTappable("PrepareOnly/Next"));
}

TEST_F(QuickClearTest, TooLittleApOpensTheRefillAndSendsNothing) {
  OpenWithAp(kCostAp * 3 - 3);
  server.ForgetReceived();
  driver.Tap("QuickThree");
  driver.WaitFor("ModalCommonBuy/Cancel");
  EXPECT_EQ(server.Count(QuickBattle::kPath), 0);
  driver.Tap("ModalCommonBuy/Cancel");
  driver.WaitUntil([this] { return driver.IsTappable("QuickOnce"); }, "the quick clear again");
}

TEST_F(QuickClearTest, ThreeClearsShowThreeRunsWithTheSubscribersShareApart) {
  OpenWithAp(30, true);
  const int before = Plays();
  driver.Tap("QuickThree");
  driver.WaitFor("QuickClearResultModal/Ok");
  Shot("quick_clear_result");
  EXPECT_EQ(server.LastBody<QuickBattle>().count, 3);
  EXPECT_EQ(ServerCount(kApItemId), 30 - kCostAp * 3);
  EXPECT_EQ(Plays(), before + 3);
  EXPECT_TRUE(driver.IsVisible(ByText("Clear 3")));
  // The experience shown leaves out the subscriber's share, which is shown apart.
  EXPECT_TRUE(driver.IsVisible(ByText("Experience 50")));
  EXPECT_TRUE(driver.IsVisible(ByText("Subscriber bonus +10")));
  driver.Tap("QuickClearResultModal/Ok");
  driver.WaitUntilGone("QuickClearResultModal");
  // Three clears' experience lifts the player a level, which is told before the dialog goes on.
  driver.WaitFor("Modal_PlayerLvUp");
  driver.Tap("Modal_PlayerLvUp/Ok");
  driver.WaitUntilGone("Modal_PlayerLvUp");
  driver.Seconds(0.5f);
  EXPECT_TRUE(driver.IsTappable("QuickOnce"));
}

TEST_F(QuickClearTest, ARefusedClearCountsNothingAndShowsNoResult) {
  OpenWithAp(30);
  const int before = Plays();
  server.Fail(std::string(QuickBattle::kPath), Fault::Status(Net::AppStatus::Ignore));
  driver.Tap("QuickOnce");
  driver.Seconds(1);
  // The request layer's failure dialog, when it shows one, closes as ever.
  if (driver.IsVisible("Modal_Common_M/Positive")) driver.Tap("Modal_Common_M/Positive");
  driver.Seconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("QuickClearResultModal"));
  EXPECT_EQ(Plays(), before);
  EXPECT_TRUE(driver.IsTappable("QuickOnce"));
}

// A player who came to the part for an item hears, once the result has opened, that the clear
// brought the last of it; the wish is then spent.
TEST_F(QuickClearTest, TheResultTellsOfAWishedItemOnceEnoughIsHeld) {
  using TAVRO::Data::ItemDataManager;
  OpenWithAp(30);
  driver.Tap("QuickOnce");
  driver.WaitFor("QuickClearResultModal/Ok");
  const auto reply = TAVRO::Network::ResponseCache::Get<QuickBattle>();
  ASSERT_TRUE(reply && reply->battle_result && !reply->battle_result->list.empty());
  ASSERT_FALSE(reply->battle_result->list[0]->reward.empty()) << "the part drops nothing";
  const int item = reply->battle_result->list[0]->reward[0]->id;
  driver.Tap("QuickClearResultModal/Ok");
  driver.WaitUntilGone("QuickClearResultModal");
  driver.Seconds(0.5f);

  TAVRO::SceneQuest::Option().SetWishItemInfo(item, ItemDataManager::TotalCountByItemId(item) + 1,
                                              kFirstBattle, false);
  driver.Tap("QuickOnce");
  driver.WaitFor("QuickClearResultModal/Ok");
  const std::string told = fmt::format(fmt::runtime(TAVRO::Localize::LocalizeManager::Get(
                                           "QUEST_COMMON_TOAST_ITEM_REQUIRE NUM ACHIEVED_TEXT")),
                                       ItemDataManager::Get(item)->MasterData()->title);
  driver.WaitFor(ByText(told));
  EXPECT_FALSE(TAVRO::SceneQuest::Option().isItemWish);
}

// On a map that limits plays, the counter and the adverts follow the plays the clear used.
TEST_F(QuickClearTest, AClearOfALimitedStageCountsItsPlayAndThenOffersTheAdvert) {
  OpenLimited(3, 2, 30);
  EXPECT_TRUE(driver.IsVisible(ByText("1/3")));
  EXPECT_FALSE(driver.IsVisible("AdButtons/AdPlays"));
  driver.Tap("QuickOnce");
  driver.WaitFor("QuickClearResultModal/Ok");
  driver.Tap("QuickClearResultModal/Ok");
  driver.WaitUntilGone("QuickClearResultModal");
  driver.Seconds(0.5f);
  if (driver.IsVisible("Modal_PlayerLvUp/Ok")) driver.Tap("Modal_PlayerLvUp/Ok");
  driver.WaitFor(ByText("0/3"));
  EXPECT_TRUE(driver.IsTappable("AdButtons/AdPlays"));
}

}  // namespace

// A tab's news: the server says which tabs changed since the player last looked at them, the board
// and the home badge show it, and looking at the tab is told back.
#include "devserver/player/wallet.h"
#include "tests/missions/mission_test.h"

namespace {

constexpr int kDailyTab = 1;
constexpr int kChainTab = 3;
constexpr int kPurchaseTab = 5;
constexpr int kSpendingTab = 6;

class MissionTabNewsTest : public MissionTest {
 protected:
  static Shared<TAVRO::Network::Response::MissionTab::List> EntryOf(int tabId) {
    const auto reply =
        TAVRO::Network::ResponseCache::Get<TAVRO::Network::Api::InfoGetMissionTabList>();
    return reply->mission_tab->list.Find(
        [&](const auto& entry) { return entry->mission_tab_id == tabId; });
  }
};

TEST_F(MissionTabNewsTest, ATabWithNewsIsMarkedUntilThePlayerHasLookedAtIt) {
  // Nothing bought: the purchase bonus has nothing to claim, only its news.
  OpenMissionsAfter(
      [](devserver::Call& call) { call.Get<devserver::PaidCurrencyLedger>().bought = 0; });
  ASSERT_TRUE(EntryOf(kDailyTab) && EntryOf(kChainTab) && EntryOf(kPurchaseTab));
  EXPECT_FALSE(EntryOf(kDailyTab)->update_datetime.empty()) << "its orders start each day";
  EXPECT_TRUE(EntryOf(kChainTab)->update_datetime.empty()) << "the chain never changes";
  EXPECT_EQ(EntryOf(kChainTab)->is_new, 0);
  ASSERT_EQ(EntryOf(kPurchaseTab)->is_new, 1) << "the purchase bonus came yesterday";
  ScrollTabsDown();
  Shot("missions_tab_news");
  EXPECT_TRUE(driver.IsVisible("Tab5/New"));
  EXPECT_FALSE(driver.IsVisible("Tab5/Badge"));
  const int badge = MissionApiManager::GetMissionbadgeNum();

  server.ForgetReceived();
  ShowTab("Tab5", "ChargeScreen/WindowArea/Windows");
  ASSERT_EQ(server.Count("info/viewMission"), 1);
  EXPECT_EQ(FromJson<TAVRO::Network::Api::InfoViewMission::PostData>(
                server.received("info/viewMission")[0].json)
                ->mission_tab_id,
            kPurchaseTab);
  EXPECT_FALSE(driver.IsVisible("Tab5/New"));
  EXPECT_EQ(MissionApiManager::GetMissionbadgeNum(), badge - 1);

  // The server keeps what was seen, and the tab is not told of again.
  server.ForgetReceived();
  ShowTab("Tab6", "ChargeListScreen");
  ShowTab("Tab5", "ChargeScreen/WindowArea/Windows");
  EXPECT_EQ(server.Count("info/viewMission"), 1) << "only the spending bonus's news was left";
  New<TAVRO::Network::Api::InfoGetMissionTabList>()->Send(TAVRO::Network::QueueType::Less);
  WaitForNetwork();
  EXPECT_EQ(EntryOf(kPurchaseTab)->is_new, 0);
  EXPECT_EQ(EntryOf(kSpendingTab)->is_new, 0);
  EXPECT_EQ(EntryOf(kDailyTab)->is_new, 1) << "never looked at";
}

}  // namespace

// What the local server tells of the player's missions, from the player's own documents.
#include "devserver/player/quest_progress.h"
#include "net/api/mission.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;

constexpr int kRehearse = 200201;  // Leads to the story's fourth part, which the third opens.
constexpr int kThirdPart = 1103;
constexpr int kDrawToday = 100102;  // Leads to the gacha, always open.
/// Two parts cleared: the first-run tutorial has not reached the third.
constexpr int kSecondPartCleared = 5;

constexpr int kHardMaps = 300102;            // Leads to the hard maps.
constexpr int kLastPartOfChapterOne = 1107;  // Leads into the way to the second chapter.

class MissionServerTest : public GameTest {
 protected:
  using Order = TAVRO::Network::Response::Mission::List::Order;
  Shared<Order> OrderOf(int orderId) {
    const auto reply = Send<Api::InfoGetMissionList>();
    for (const auto& mission : reply->response_data->mission->list) {
      for (const auto& order : mission->order) {
        if (order->order_id == orderId) return order;
      }
    }
    return nullptr;
  }
  int AccessAbleOf(int orderId) { return OrderOf(orderId)->is_access_able; }
  void Clear(int partId) {
    OnServer([&](devserver::Call& call) {
      call.Get<devserver::QuestProgress>().Play(partId).is_clear = 1;
    });
  }
};

TEST_F(MissionServerTest, AnOrderLeadingToAPartCanBeEnteredOnceThePartLeadingIntoItIsCleared) {
  LogIn(SampleAccount::AtStep(kSecondPartCleared));
  EXPECT_EQ(AccessAbleOf(kRehearse), 0);
  EXPECT_EQ(AccessAbleOf(kDrawToday), 1);
  Clear(kThirdPart);
  EXPECT_EQ(AccessAbleOf(kRehearse), 1);
}

TEST_F(MissionServerTest, AnOrderLeadingToTheHardMapsIsLockedUntilTheFirstChapterIsCleared) {
  LogIn();
  EXPECT_EQ(OrderOf(kHardMaps)->lock_status, 1) << "the veteran is still in the first chapter";
  EXPECT_EQ(OrderOf(kDrawToday)->lock_status, 0);
  Clear(kLastPartOfChapterOne);
  EXPECT_EQ(OrderOf(kHardMaps)->lock_status, 0);
}

}  // namespace

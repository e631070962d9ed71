// The local server's surprise offers: each comes once, in the reply of the call that gave
// occasion for its kind.
#include <gmock/gmock.h>

#include <cstdlib>

#include "devserver/player/profile.h"
#include "devserver/player/wallet.h"
#include "net/api/gacha.h"
#include "net/api/quest.h"
#include "tests/support/game_test.h"

namespace SurpriseOfferTestCases {
namespace {

namespace Api = TAVRO::Network::Api;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The sample's surprise sales, by kind.
constexpr int kAfterALoss = 611;
constexpr int kAfterALevel = 612;
constexpr int kShortOfAp = 613;
constexpr int kAfterADraw[] = {616, 617, 618};
constexpr int kCoinSingle = 2011;
constexpr int kBattlePart = 1104;
constexpr int kBattleAp = 5;
constexpr int kWon = 1;
constexpr int kLost = 2;

class SurpriseOfferTest : public GameTest {
 protected:
  void SetUp() override {
    // Set before the session starts, so the whole test runs with the variable present. It belongs
    // to the process rather than to the test, so TearDown has to remove it again.
    setenv("TAVRO_OFFER_SALES", "1", 1);
    StartSession();
  }
  void TearDown() override {
    unsetenv("TAVRO_OFFER_SALES");
    GameTest::TearDown();
  }

  // Sale ids in the order the reply lists them. A reply with no sale record gives the same empty
  // list as a record with no rows. The status check is an EXPECT because ASSERT cannot be used in
  // a function that returns a value.
  template <class Request>
  static std::vector<int> Offered(const Ref<Request>& request) {
    EXPECT_EQ(request->Status, TAVRO::Network::Status::Success);
    std::vector<int> ids;
    if (const auto& record = request->response_data->guerilla_sale)
      for (const auto& row : record->list) ids.push_back(row->sale_id);
    return ids;
  }

  // Plays one battle through and returns what the reply to its end offers; the reply to its
  // beginning is not looked at here. A win is sent with three stars, a loss with none.
  std::vector<int> EndBattle(int resultType) {
    BeginBattle(kBattlePart);
    const auto request = New<Api::QuestEndBattle>();
    request->post_data.part_id = kBattlePart;
    request->post_data.result_type = resultType;
    request->post_data.star = resultType == kWon ? 3 : 0;
    return Offered(Send(request));
  }

  std::vector<int> Draw() {
    const auto request = New<Api::GachaBuy>();
    request->post_data.mode_id = kCoinSingle;
    return Offered(Send(request));
  }
};

// The steps share one session and build on each other: an offer already made stays made, which is
// why each later list holds just the newly earned id. Reordering the steps changes the expected
// lists.
TEST_F(SurpriseOfferTest, EachComesOnceOnItsOwnOccasion) {
  EXPECT_THAT(EndBattle(kWon), IsEmpty()) << "a win at the same level with AP to spare";
  EXPECT_THAT(Draw(), ElementsAre(kAfterADraw[0], kAfterADraw[1], kAfterADraw[2]));
  EXPECT_THAT(Draw(), IsEmpty()) << "each once";
  EXPECT_THAT(EndBattle(kLost), ElementsAre(kAfterALoss));

  // The battle takes the last of it.
  SetServerCount(devserver::kApItemId, kBattleAp);
  // This is a loss too, but 611 came with the loss before, so 613 stands alone.
  EXPECT_THAT(EndBattle(kLost), ElementsAre(kShortOfAp)) << "too little AP to play again";

  // The veteran's points would carry a lower level far up.
  SetServerCount(devserver::kApItemId, kBattleAp * 10);
  // Level 1 is written on the server before the win, so that the battle's end finds a level to
  // raise. The 50 AP set above pays for the battle's 5 and leaves plenty.
  OnServer([](devserver::Call& call) { call.Get<devserver::Profile>().user.level = 1; });
  EXPECT_THAT(EndBattle(kWon), ElementsAre(kAfterALevel));
}

}  // namespace
}  // namespace SurpriseOfferTestCases

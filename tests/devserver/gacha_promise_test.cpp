// The local server's ten-draws keep what their gacha promises.
#include "devserver/player/cards.h"
#include "devserver/player/wallet.h"
#include "net/api/gacha.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;

/// Starlight Summons' ten-draw for 500 Nocta, whose gacha promises one SSR or better.
constexpr int kPromisingTen = 3012;
constexpr int kTenPrice = 500;
constexpr int kSsr = 4;
constexpr int kCardLot = 2;
constexpr int kNoctaItemId = 1;

class GachaPromiseTest : public GameTest {
 protected:
  /// The rarity of each prize of one ten-draw, in the order drawn; 0 for a prize that is no card.
  std::vector<int> DrawTen() {
    const auto draw = New<Api::GachaBuy>();
    draw->post_data.mode_id = kPromisingTen;
    std::vector<int> rarities;
    if (Send(draw)->Status != Status::Success) return rarities;
    OnServer([&](devserver::Call& call) {
      for (const auto& lot : draw->response_data->gacha_result->lot) {
        const auto card = devserver::MasterCardOf(call, lot->card_id);
        rarities.push_back(lot->lot_type == kCardLot && card ? card->rarity : 0);
      }
    });
    return rarities;
  }
};

// One ten-draw in fourteen holds an SSR by the weights alone: five of them all ending on one
// would be chance once in some hundred thousand runs.
TEST_F(GachaPromiseTest, EveryTenDrawEndsOnAPrizeOfThePromisedRarity) {
  constexpr int kDraws = 5;
  LogIn();
  SetServerCount(kNoctaItemId, kTenPrice * kDraws);
  for (int draw = 0; draw < kDraws; ++draw) {
    const std::vector<int> rarities = DrawTen();
    ASSERT_EQ(rarities.size(), 10u);
    EXPECT_GE(rarities.back(), kSsr) << "draw " << draw;
  }
  EXPECT_EQ(ServerCount(kNoctaItemId), 0);
}

}  // namespace

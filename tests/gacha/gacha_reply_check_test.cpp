#include "data/items/item_data_manager.h"
#include "tests/gacha/gacha_test.h"

namespace {

using TAVRO::Data::ItemDataManager;

constexpr int kUnknownCard = 999999;

/// A draw's reply, as a server that took 50 coins might send it, with `lots`, the coins left and
/// the cards the player owns now.
std::string DrawReply(std::string_view lots, int coinsLeft = 250, int ownedCard = 1001) {
  return fmt::format(
      R"({{"api_status":{{"api_status":1}},)"
      R"("item":{{"list":[{{"id":{},"paid_count":0,"free_count":{}}}]}},)"
      R"("chara_card":{{"list":[{{"id":77,"card_id":{}}}]}},"gacha_result":{{"lot":[{}]}}}})",
      devserver::kCoinItemId, coinsLeft, ownedCard, lots);
}

/// `count` coin lots, numbered from 1.
std::string CoinLots(int count) {
  std::string lots;
  for (int no = 1; no <= count; ++no) {
    if (no > 1) lots += ',';
    lots += fmt::format(R"({{"lot_no":{},"lot_type":1,"item_id":3,"get_count":1}})", no);
  }
  return lots;
}

// The server grants the draw, so its reply is shown as it came: more lots than the mode gives, a
// card the master data do not know, and counts left out or below none are no reason to refuse it.
TEST_F(GachaTest, ADrawReplyIsShownAsItCame) {
  constexpr int kCoins = 1000;
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, kCoins); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  const std::string coinLot = R"({"lot_no":1,"lot_type":1,"item_id":3,"get_count":1})";
  const std::string unknownLot =
      fmt::format(R"({{"lot_no":10,"lot_type":2,"card_id":{},"card_type":1}})", kUnknownCard);
  struct Case {
    const char* reply_holds;
    const char* button;
    std::string reply;
    int coinsShown;
  };
  // Each reply but the last leaves the coins as they were, so that every draw can be paid for.
  const std::vector<Case> cases = {
      {"ten lots", "Ten", DrawReply(CoinLots(10), kCoins), kCoins},
      {"two lots for one draw", "Single", DrawReply(CoinLots(2), kCoins), kCoins},
      {"eleven lots for ten draws", "Ten", DrawReply(CoinLots(11), kCoins), kCoins},
      {"a lot of an unknown card", "Ten", DrawReply(CoinLots(9) + "," + unknownLot, kCoins),
       kCoins},
      {"a lot of no count", "Single", DrawReply(R"({"lot_no":1,"lot_type":1,"item_id":3})", kCoins),
       kCoins},
      {"a lot of a negative count", "Ten",
       DrawReply(CoinLots(9) + R"(,{"lot_no":10,"lot_type":1,"item_id":3,"get_count":-1})", kCoins),
       kCoins},
      {"coins below none", "Single", DrawReply(coinLot, -50), -50}};
  for (const auto& [holds, button, reply, coinsShown] : cases) {
    SCOPED_TRACE(holds);
    server.Fail("gacha/buy", Fault::Reply(reply));
    const int sent = server.Count("gacha/buy");
    driver.Tap(button);
    driver.Tap("Layout1/Currency");
    TapThroughReveal();
    EXPECT_EQ(server.Count("gacha/buy"), sent + 1) << "sent once";
    EXPECT_EQ(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), coinsShown);
  }
}

}  // namespace

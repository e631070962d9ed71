#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "tests/gacha/gacha_test.h"

namespace {

using TAVRO::Data::CardDataManager;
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

std::string LeaveOut(std::string reply, std::string_view part) {
  return reply.erase(reply.find(part), part.size());
}

TEST_F(GachaTest, ADrawReplyThatMakesNoSenseIsAFailureThatChangesNothing) {
  constexpr int kCoins = 1000;
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, kCoins); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  const std::string coinLot = R"({"lot_no":1,"lot_type":1,"item_id":3,"get_count":1})";
  const std::string unknownCard =
      fmt::format(R"({{"lot_no":1,"lot_type":2,"card_id":{0},"card_type":1,)"
                  R"("card_result":{{"card_id":{0},"card_type":1,"result_type":1}}}})",
                  kUnknownCard);
  struct Case {
    const char* fault;
    const char* button;
    std::string reply;
  };
  const std::vector<Case> cases = {
      {"no lot", "Single", DrawReply("")},
      {"an unknown card", "Single", DrawReply(unknownCard)},
      {"a lot of no count", "Single", DrawReply(R"({"lot_no":1,"lot_type":1,"item_id":3})")},
      {"a lot of a negative count", "Single",
       DrawReply(R"({"lot_no":1,"lot_type":1,"item_id":3,"get_count":-1})")},
      {"coins below none", "Single", DrawReply(coinLot, -50)},
      {"coins left out", "Single", LeaveOut(DrawReply(coinLot), R"(,"free_count":250)")},
      {"an unknown card owned", "Single", DrawReply(coinLot, 250, kUnknownCard)},
      {"two lots for one draw", "Single", DrawReply(CoinLots(2))},
      {"20,000 lots for one draw", "Single", DrawReply(CoinLots(20000))},
      {"eleven lots for ten draws", "Ten", DrawReply(CoinLots(11))}};
  ASSERT_NE(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), 250);
  for (const auto& [fault, button, reply] : cases) {
    SCOPED_TRACE(fault);
    server.Fail("gacha/buy", Fault::Reply(reply));
    const int sent = server.Count("gacha/buy");
    driver.Tap(button);
    driver.Tap("Layout1/Currency");
    driver.WaitFor(Message("NETWORK_00017"));
    EXPECT_EQ(server.Count("gacha/buy"), sent + 1) << "not resent unasked";
    EXPECT_FALSE(driver.IsVisible("Board"));
    EXPECT_EQ(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), kCoins);
    EXPECT_FALSE(CardDataManager::GetCharaCardByCardID(kUnknownCard));

    // Sent again, the draw is refused by the server, and the page takes taps again.
    server.Fail("gacha/buy", Fault::Reply(R"({"api_status":{"api_status":-9}})"));
    driver.Tap(Message("NETWORK_00019"));
    WaitForNetwork();
    driver.Seconds(1);
  }
  // The same replies with nothing amiss are taken in: ten lots for ten draws, one for one.
  for (const auto& [button, lots] : {std::pair{"Ten", 10}, std::pair{"Single", 1}}) {
    SCOPED_TRACE(button);
    server.Fail("gacha/buy", Fault::Reply(DrawReply(CoinLots(lots))));
    driver.Tap(button);
    driver.Tap("Layout1/Currency");
    TapThroughReveal();
    EXPECT_EQ(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), 250);
  }
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), kCoins) << "no reply above came from the server";
}

}  // namespace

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

std::string LeaveOut(std::string reply, std::string_view part) {
  return reply.erase(reply.find(part), part.size());
}

TEST_F(GachaTest, ADrawReplyThatMakesNoSenseIsAFailureThatChangesNothing) {
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, 300); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  const std::string coinLot = R"({"lot_no":1,"lot_type":1,"item_id":3,"get_count":1})";
  const std::string unknownCard =
      fmt::format(R"({{"lot_no":1,"lot_type":2,"card_id":{0},"card_type":1,)"
                  R"("card_result":{{"card_id":{0},"card_type":1,"result_type":1}}}})",
                  kUnknownCard);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no lot", DrawReply("")},
      {"an unknown card", DrawReply(unknownCard)},
      {"a lot of no count", DrawReply(R"({"lot_no":1,"lot_type":1,"item_id":3})")},
      {"a lot of a negative count", DrawReply(R"({"lot_no":1,"lot_type":1,"item_id":3,)"
                                              R"("get_count":-1})")},
      {"coins below none", DrawReply(coinLot, -50)},
      {"coins left out", LeaveOut(DrawReply(coinLot), R"(,"free_count":250)")},
      {"an unknown card owned", DrawReply(coinLot, 250, kUnknownCard)}};
  ASSERT_NE(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), 250);
  for (const auto& [fault, reply] : cases) {
    SCOPED_TRACE(fault);
    server.Fail("gacha/buy", Fault::Reply(reply));
    const int sent = server.Count("gacha/buy");
    driver.Tap("Single");
    driver.Tap("Layout1/Currency");
    driver.WaitFor(Message("NETWORK_00017"));
    EXPECT_EQ(server.Count("gacha/buy"), sent + 1) << "not resent unasked";
    EXPECT_FALSE(driver.IsVisible("Board"));
    EXPECT_EQ(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), 300);
    EXPECT_FALSE(CardDataManager::GetCharaCardByCardID(kUnknownCard));

    // Sent again, the draw is refused by the server, and the page takes taps again.
    server.Fail("gacha/buy", Fault::Reply(R"({"api_status":{"api_status":-9}})"));
    driver.Tap(Message("NETWORK_00019"));
    WaitForNetwork();
    driver.Seconds(1);
  }
  // The same reply with nothing amiss is taken in.
  server.Fail("gacha/buy", Fault::Reply(DrawReply(coinLot)));
  driver.Tap("Single");
  driver.Tap("Layout1/Currency");
  TapThroughReveal();
  EXPECT_EQ(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), 250);
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), 300) << "no reply above came from the server";
}

}  // namespace

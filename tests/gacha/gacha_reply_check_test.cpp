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

// A draw that cannot be trusted is told once and never sent again: the server would give the same
// answer. The player goes back to the title, and the next login shows what the server holds.
TEST_F(GachaTest, ADrawReplyThatCannotBeTrustedLeadsToTheTitleOnce) {
  constexpr int kCoins = 1000;
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, kCoins); });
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
      {"only a lot of an unknown card", "Single", DrawReply(unknownCard)}};
  for (const auto& [fault, button, reply] : cases) {
    SCOPED_TRACE(fault);
    driver.Tap(std::to_string(kCoinGacha));
    driver.Seconds(1);
    server.Fail("gacha/buy", Fault::Reply(reply));
    const int sent = server.Count("gacha/buy");
    driver.Tap(button);
    driver.Tap("Layout1/Currency");
    driver.WaitFor(Message("NETWORK_00030"));
    EXPECT_FALSE(driver.IsVisible("Board"));
    EXPECT_FALSE(CardDataManager::GetCharaCardByCardID(kUnknownCard));
    driver.Tap(Message("NETWORK_00031"));
    WaitForTitle();
    EXPECT_EQ(server.Count("gacha/buy"), sent + 1) << "never resent";
    driver.Tap("GameStart");
    WaitForHome();
    EXPECT_EQ(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), kCoins);
    driver.Tap("Icon_Gacha");
    WaitForTop();
  }
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), kCoins) << "no reply above came from the server";
}

// A row that cannot be used is left out and the draw shown without it; a count left out reads as
// none.
TEST_F(GachaTest, ADrawReplyWithARowThatCannotBeUsedIsShownWithoutIt) {
  constexpr int kCoins = 1000;
  OpenGacha([this] { SetServerCount(devserver::kCoinItemId, kCoins); });
  driver.Tap(std::to_string(kCoinGacha));
  driver.Seconds(1);
  const std::string coinLot = R"({"lot_no":1,"lot_type":1,"item_id":3,"get_count":1})";
  const std::string unknownLot =
      fmt::format(R"({{"lot_no":10,"lot_type":2,"card_id":{},"card_type":1}})", kUnknownCard);
  struct Case {
    const char* fault;
    const char* button;
    std::string reply;
    int coinsShown;
  };
  // Each reply leaves the coins as they were, so that every draw can be paid for, but the last.
  const std::vector<Case> cases = {
      {"nothing amiss in ten", "Ten", DrawReply(CoinLots(10), kCoins), kCoins},
      {"nothing amiss in one", "Single", DrawReply(CoinLots(1), kCoins), kCoins},
      {"more lots than the mode's draws, which the server decides", "Single",
       DrawReply(CoinLots(2), kCoins), kCoins},
      {"a lot of an unknown card among known ones", "Ten",
       DrawReply(CoinLots(9) + "," + unknownLot, kCoins), kCoins},
      {"a lot of no count", "Single", DrawReply(R"({"lot_no":1,"lot_type":1,"item_id":3})", kCoins),
       kCoins},
      {"a lot of a negative count among good ones", "Ten",
       DrawReply(CoinLots(9) + R"(,{"lot_no":10,"lot_type":1,"item_id":3,"get_count":-1})", kCoins),
       kCoins},
      {"an unknown card owned", "Single", DrawReply(coinLot, kCoins, kUnknownCard), kCoins},
      {"coins left out", "Single", LeaveOut(DrawReply(coinLot), R"(,"free_count":250)"), 0}};
  for (const auto& [fault, button, reply, coinsShown] : cases) {
    SCOPED_TRACE(fault);
    server.Fail("gacha/buy", Fault::Reply(reply));
    const int sent = server.Count("gacha/buy");
    driver.Tap(button);
    driver.Tap("Layout1/Currency");
    TapThroughReveal();
    EXPECT_EQ(server.Count("gacha/buy"), sent + 1);
    EXPECT_EQ(ItemDataManager::TotalCountByItemId(devserver::kCoinItemId), coinsShown);
    EXPECT_FALSE(CardDataManager::GetCharaCardByCardID(kUnknownCard));
  }
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), kCoins) << "no reply above came from the server";
}

}  // namespace

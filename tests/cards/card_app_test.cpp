#include <gmock/gmock.h>

#include "cards/entry.h"
#include "data/cards/card_data_manager.h"
#include "tests/cards/cards_test.h"

namespace {

using TAVRO::Data::CardDataManager;

TEST_F(CardsTest, TheListOpensSortedByRarityAndANewCardIsSeenOnceItsPageOpens) {
  OpenCards();
  WaitForNetwork();
  EXPECT_EQ(server.Count("info/getTargetAccess"), 1);
  int newCards = 0;
  for (const auto& card : CardDataManager::chara()) newCards += card->row().new_flag == 1 ? 1 : 0;
  ASSERT_GT(newCards, 0);
  EXPECT_EQ(TextOf("charaBadgeText"), std::to_string(newCards));
  driver.Seconds(0.5f);
  Shot("cards_list");

  const auto fresh = CardDataManager::GetCharaCardList(
      TAVRO::Data::CardDataManager::CardSortType::rare, false, {}, {}, false);
  const auto it = std::ranges::find_if(fresh, [](auto& card) { return card->row().new_flag == 1; });
  ASSERT_NE(it, fresh.end());
  const int cardId = (*it)->row().card_id;
  driver.Tap(ByText((*it)->master().card_name));
  WaitForViews();
  WaitForNetwork();
  EXPECT_EQ(server.Count("card/select"), 1);
  EXPECT_EQ(server.Count("card/getTree"), 1);
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(cardId)->row().new_flag, 0);
  driver.Seconds(0.5f);
  Shot("cards_detail");
}

}  // namespace

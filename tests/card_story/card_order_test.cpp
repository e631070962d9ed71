// The rows of the card story lists: which cards, in which order, and how each row is laid out.
#include "card_story/order/card_order.h"

#include <gtest/gtest.h>

#include "data/cards/card_data.h"

namespace {

using TAVRO::SceneCardStory::CardOrder;
using Kind = CardOrder::GroupKind;
using TAVRO::SceneCardStory::Data::CardData;

// The tab that Ordered uses by default. On it, with the default sort and filter, rows may mix the
// big-tile kinds.
constexpr int kTopTab = 0;

/// A card with stories; `getNo` above 0 makes it owned, got in that order.
Shared<CardData> MakeCard(int id, int getNo = 0, std::vector<std::string> tags = {}) {
  auto card = MakeShared<CardData>();
  card->responseCard = MakeShared<TAVRO::Network::Response::CardStory::List>();
  card->responseCard->card_id = id;
  card->responseCard->story =
      Array<Shared<TAVRO::Network::Response::CardStory::List::Story>>::Empty();
  card->masterCardStory = MakeShared<TAVRO::Network::Response::MasterCardStory::List>();
  for (auto& title : tags)
    card->masterCardStory->tag.Add(
        MakeShared<TAVRO::Network::Response::MasterCardStory::List::Tag>({std::move(title)}));
  // With getNo 0 charaCardData stays unset, and that is what makes the Have filter leave the card
  // out.
  if (getNo > 0) {
    auto row = MakeShared<TAVRO::Network::Response::CharaCard::List>();
    row->get_no = getNo;
    card->charaCardData = MakeShared<TAVRO::Data::CharaCardData>(row);
  }
  return card;
}

std::vector<Shared<CardData>> Cards(int count) {
  std::vector<Shared<CardData>> cards;
  // Ids start at 1, which leaves 0 free for Id to mark an empty place in a row.
  for (int id = 1; id <= count; ++id) cards.push_back(MakeCard(id));
  return cards;
}

int Id(const Shared<CardData>& card) { return card ? card->responseCard->card_id : 0; }

// Gives one number for each place in the row, empty ones included, so a test checks where a card
// sits as well as which card it is.
std::vector<int> Ids(const CardOrder::Group& group) {
  std::vector<int> ids;
  for (const auto& card : group.cards) ids.push_back(Id(card));
  return ids;
}

std::vector<Kind> Kinds(const CardOrder& order) {
  std::vector<Kind> kinds;
  for (const auto& group : order.groups) kinds.push_back(group.groupKind);
  return kinds;
}

class CardOrderTest : public ::testing::Test {
 protected:
  // The sort and filter are static and shared by all orders. Without this reset, the Have filter
  // set in one test would change the rows built in the next.
  void SetUp() override {
    CardOrder::CurrentSortType = CardOrder::SortType::Recommend;
    CardOrder::CurrentFilterType = CardOrder::FilterType::All;
  }
  /// Rows whose kinds come from `picks` in turn.
  static CardOrder Ordered(const std::vector<Shared<CardData>>& cards, std::vector<int> picks,
                           int tab = kTopTab, const std::string& tag = "") {
    // The counter is shared because the callback may be copied: every copy then moves through the
    // same picks. Once they run out, it answers 0, the first candidate.
    auto next = std::make_shared<size_t>(0);
    CardOrder order([picks, next](int count) {
      const int picked = *next < picks.size() ? picks[*next] : 0;
      ++*next;
      // A pick is an index into the kinds allowed for that row, so it must stay below the number
      // offered. With seven of 14 cards left, 0 means RightBig and 1 means AllSmall.
      EXPECT_LT(picked, count);
      return picked;
    });
    order.SetOrder(cards, tab, tag);
    return order;
  }
};

TEST_F(CardOrderTest, RowsStartWithTheBigTileLeftAndNeverRepeatAKind) {
  EXPECT_TRUE(Ordered({}, {}).groups.empty());

  const CardOrder seven = Ordered(Cards(7), {});
  ASSERT_EQ(Kinds(seven), std::vector<Kind>{Kind::LeftBig});
  EXPECT_EQ(Ids(seven.groups[0]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

  // One card left: the right-big kind would not be full, and left-big was the row before.
  const CardOrder eight = Ordered(Cards(8), {0});
  ASSERT_EQ(Kinds(eight), (std::vector<Kind>{Kind::LeftBig, Kind::AllSmall}));
  // A small row leaves place 0 empty and fills from place 1, so card 8 comes second.
  EXPECT_EQ(Ids(eight.groups[1]), (std::vector<int>{0, 8, 0, 0, 0, 0, 0}));

  // Seven left: right-big is a candidate and fills its row.
  EXPECT_EQ(Kinds(Ordered(Cards(14), {0})), (std::vector<Kind>{Kind::LeftBig, Kind::RightBig}));
  // Small rows take five; the last two cards can only go to a left-big row.
  EXPECT_EQ(Kinds(Ordered(Cards(14), {1, 0})),
            (std::vector<Kind>{Kind::LeftBig, Kind::AllSmall, Kind::LeftBig}));
}

TEST_F(CardOrderTest, TheFavouritesAndAnySortOrFilterListSmallRowsOfFive) {
  // The tab alone forces small rows here, as sort and filter are at their defaults. Seven cards
  // split into five and two, so the second row holds 6 and 7.
  const CardOrder favourites = Ordered(Cards(7), {}, CardOrder::kFavoriteTab);
  ASSERT_EQ(Kinds(favourites), (std::vector<Kind>{Kind::AllSmall, Kind::AllSmall}));
  EXPECT_EQ(Ids(favourites.groups[1]), (std::vector<int>{0, 6, 7, 0, 0, 0, 0}));

  std::vector<Shared<CardData>> cards = Cards(10);
  // Index 2 holds id 3, so replacing these entries keeps the ids running from 1 to 10 while making
  // 3, 6 and 9 owned.
  cards[2] = MakeCard(3, 1);
  cards[5] = MakeCard(6, 2);
  cards[8] = MakeCard(9, 3);
  CardOrder::CurrentFilterType = CardOrder::FilterType::Have;
  // This is the top tab again, so the filter is what turns the rows small. Three cards pass it and
  // fit in one row.
  const CardOrder owned = Ordered(cards, {});
  ASSERT_EQ(owned.groups.size(), 1);
  EXPECT_EQ(Ids(owned.groups[0]), (std::vector<int>{0, 3, 6, 9, 0, 0, 0}));
}

TEST_F(CardOrderTest, SortsFollowTheOrderTheCardsWereGot) {
  // The get numbers 5, 9 and 1 differ from the id order on purpose: descending they run 9, 5, 1,
  // which is ids 2, 1, 3. Recommend ignores them.
  const std::vector<Shared<CardData>> cards = {MakeCard(1, 5), MakeCard(2, 9), MakeCard(3, 1)};
  const auto ids = [](const std::vector<Shared<CardData>>& sorted) {
    std::vector<int> result;
    for (const auto& card : sorted) result.push_back(Id(card));
    return result;
  };
  EXPECT_EQ(ids(CardOrder::Sort(cards, CardOrder::SortType::GetDesc)), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(ids(CardOrder::Sort(cards, CardOrder::SortType::GetAsc)), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(ids(CardOrder::Sort(cards, CardOrder::SortType::Recommend)),
            (std::vector<int>{1, 2, 3}));
}

TEST_F(CardOrderTest, AHashtagMatchesPartOfATagWithItsCase) {
  const std::vector<Shared<CardData>> cards = {MakeCard(1, 0, {"summer"}),
                                               MakeCard(2, 0, {"winter"})};
  // The tag is stored without a hash, so the leading "#" must be stripped before "sum" can match
  // inside "summer".
  const auto found = CardOrder::Filter(cards, "#sum", CardOrder::FilterType::All);
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(Id(found[0]), 1);
  // Only the capital S differs from the stored tag, and that is enough to find nothing.
  EXPECT_TRUE(CardOrder::Filter(cards, "Summer", CardOrder::FilterType::All).empty());
}

}  // namespace

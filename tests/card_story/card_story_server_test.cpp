// The card stories the local server keeps: what it lists, which stories it opens and for what,
// and the likes.
#include "devserver/player/profile.h"
#include "net/api/card.h"
#include "net/api/character.h"
#include "net/api/scenario.h"
#include "tests/support/game_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Network::Status;

constexpr int kStoryKey = 11;
/// A character card with three stories; the later two cost 1 and 3 keys.
constexpr int kCard = 1001;
constexpr int kFirstStory = 10011;
constexpr int kSecondStory = 10012;
constexpr int kThirdStory = 10013;
/// A card whose first story also needs bond level 3 with its character.
constexpr int kBondCard = 1008;
constexpr int kBondStory = 10081;
constexpr int kBondCharacter = 1;

// Each test starts its own session in SetUp, then talks to the server by request and checks what
// it reports back, with no app screen involved. OnServer and SetServerCount change the server's
// state directly, to set up what a story needs.
class CardStoryServerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartSession();
  }
  Status Open(int scenarioId) {
    const auto request = New<Api::ScenarioOpen>();
    request->post_data.scenario_id = scenarioId;
    return Send(request)->Status;
  }
  // Sends a request on each call, so a row taken before an Open or Like is not the one to check
  // afterwards; ask again.
  Shared<TAVRO::Network::Response::CardStory> List() {
    return Send<Api::CharacterGetCardStory>()->response_data->card_story;
  }
  Shared<TAVRO::Network::Response::CardStory::List> CardOf(int cardId) {
    return List()->list.Find([&](const auto& row) { return row->card_id == cardId; });
  }
  // The request type picks the direction: CardOnStoryFavorite adds the like and
  // CardOffStoryFavorite takes it back, both by card_id.
  template <class Request>
  Status Like(int cardId) {
    const auto request = New<Request>();
    request->post_data.card_id = cardId;
    return Send(request)->Status;
  }
};

TEST_F(CardStoryServerTest, TheListHasEveryCardWithStoriesAndATabPerCharacterThenMemories) {
  const auto stories = List();
  ASSERT_GE(stories->list.size(), 4);
  const auto card = CardOf(kCard);
  ASSERT_TRUE(card);
  ASSERT_EQ(card->story.size(), 3);
  EXPECT_EQ(card->story[0]->scenario_id, kFirstStory);
  EXPECT_EQ(card->story[0]->is_get, 0);
  // The needed card is already held while the story itself is still unopened: the two is_get flags
  // are separate.
  EXPECT_EQ(card->story[0]->need_card[0]->is_get, 1);
  std::vector<std::pair<int, int>> tabs;
  for (const auto& tab : stories->tab) tabs.emplace_back(tab->card_type, tab->character_id);
  // Pairs are card type and character id, compared in order; the memories' tab comes last with
  // character 0.
  EXPECT_EQ(tabs, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 0}}));
}

TEST_F(CardStoryServerTest, StoriesOpenInOrderAndTheLaterOnesCostTheirKeys) {
  SetServerCount(kStoryKey, 5);
  // Five keys would cover the cost of 1, so only the unopened first story can be the reason for
  // the refusal.
  EXPECT_NE(Open(kSecondStory), Status::Success);
  EXPECT_EQ(ServerCount(kStoryKey), 5);
  EXPECT_EQ(Open(kFirstStory), Status::Success);
  EXPECT_NE(Open(kFirstStory), Status::Success);
  EXPECT_NE(Open(kThirdStory), Status::Success);
  EXPECT_EQ(Open(kSecondStory), Status::Success);
  // 5 - 1 = 4: the first story is free, and neither the repeat nor the skip ahead took a key.
  EXPECT_EQ(ServerCount(kStoryKey), 4);
  const auto card = CardOf(kCard);
  EXPECT_EQ(card->story[0]->is_get, 1);
  EXPECT_EQ(card->story[1]->is_get, 1);
  EXPECT_EQ(card->story[2]->is_get, 0);
}

TEST_F(CardStoryServerTest, TooFewKeysOpenNothingAndSpendNothing) {
  SetServerCount(kStoryKey, 5);
  ASSERT_EQ(Open(kFirstStory), Status::Success);
  ASSERT_EQ(Open(kSecondStory), Status::Success);
  // Set only after the second story has taken its key. With the order now met, 2 keys against a
  // cost of 3 is what blocks the third.
  SetServerCount(kStoryKey, 2);
  EXPECT_NE(Open(kThirdStory), Status::Success);
  EXPECT_EQ(ServerCount(kStoryKey), 2);
  EXPECT_EQ(CardOf(kCard)->story[2]->is_get, 0);
}

TEST_F(CardStoryServerTest, AFirstStoryNeedsItsBondLevel) {
  OnServer([](devserver::Call& call) { call.Get<devserver::Bonds>().Points(kBondCharacter) = 0; });
  EXPECT_NE(Open(kBondStory), Status::Success);
  OnServer([](devserver::Call& call) {
    call.Get<devserver::Bonds>().Points(kBondCharacter) = 1'000'000;
  });
  EXPECT_EQ(Open(kBondStory), Status::Success);
  EXPECT_EQ(CardOf(kBondCard)->story[0]->is_get, 1);
}

TEST_F(CardStoryServerTest, ALikeCountsOnceAndIsTakenBack) {
  EXPECT_EQ(Like<Api::CardOnStoryFavorite>(kCard), Status::Success);
  // Repeating a like succeeds but must not raise good_count to 2.
  EXPECT_EQ(Like<Api::CardOnStoryFavorite>(kCard), Status::Success);
  auto card = CardOf(kCard);
  EXPECT_EQ(card->is_like, 1);
  EXPECT_EQ(card->good_count, 1);
  EXPECT_EQ(Like<Api::CardOffStoryFavorite>(kCard), Status::Success);
  card = CardOf(kCard);
  EXPECT_EQ(card->is_like, 0);
  EXPECT_EQ(card->good_count, 0);
  // Not just any id is accepted: this one must be refused.
  EXPECT_NE(Like<Api::CardOnStoryFavorite>(999999), Status::Success);
}

}  // namespace

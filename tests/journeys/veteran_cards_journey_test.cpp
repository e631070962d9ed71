// The veteran's evening in the card app, by taps from the home against the local server: a card
// raised two levels and a node of its tree released, and a card's fragments composed into it.
#include <gmock/gmock.h>

#include "data/cards/card_data_manager.h"
#include "devserver/player/cards.h"
#include "devserver/player/wallet.h"
#include "net/api/card.h"
#include "tests/journeys/veteran_journey.h"

namespace VeteranJourney {
namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::CardDataManager;

// A card of the sample veteran whose tree has every kind of node, and its first node: pride
// raised by 50 for 800 coins and two embers.
constexpr int kTreeCard = 1017, kPrideNode = 1017002, kPrideBonus = 50, kPridePrice = 800;
constexpr int kEmber = 41, kEmbersPerNode = 2;
// That card's fragments: thirty raise its skill one level.
constexpr int kTreeCardFragment = 11017, kFragmentsPerSkill = 30;

class VeteranCardsJourneyTest : public VeteranJourneyTest {
 protected:
  void TearDown() override {
    LeaveApps({"SceneContacts"});
    VeteranJourneyTest::TearDown();
  }

  /// The card app from the app list, until its list takes taps.
  void OpenCards() {
    OpenFromTheAppList("Icon_Card");
    WaitForApp(SceneId::SceneContacts, "the card app");
    WaitForViews();
  }
  /// Until the app's views have stopped moving and take input again.
  void WaitForViews() {
    driver.WaitUntil(
        [] {
          const Ref<GameObject> root = GameObject::Find("Contacts");
          const auto canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
          return canvas && canvas->raycasterEnabled;
        },
        "the card app's views");
    driver.Seconds(0.3f);
  }
  /// The list's cell of the card, by the start of its name as a long one is shortened.
  void OpenCard(int cardId) {
    constexpr size_t kShownAlways = 12;
    const auto card = CardDataManager::GetCharaCardByCardID(cardId);
    ASSERT_TRUE(card);
    Go(ByText(card->master().card_name.substr(0, kShownAlways)), "the card");
    WaitForViews();
  }

  Shared<devserver::Response::OwnedCard> OnTheServer(int cardId) {
    Shared<devserver::Response::OwnedCard> copy;
    OnServer([&](devserver::Call& call) {
      copy = MakeShared<devserver::Response::OwnedCard>(*call.Get<devserver::Cards>().Find(cardId));
    });
    return copy;
  }
};

TEST_F(VeteranCardsJourneyTest, ACardRisesTwoLevelsForCoinsThenReleasesANodeOfItsTree) {
  ComeHome();
  const auto before = OnTheServer(kTreeCard);
  OpenCards();
  OpenCard(kTreeCard);

  const int coinsBefore = ServerCount(devserver::kCoinItemId);
  Go("Page1/LevelUp");
  driver.WaitFor("LevelUpModal/Confirm");
  WaitForNetwork();
  driver.Seconds(0.5f);
  Go("LevelUpModal/Plus");
  Shot("journey_veteran_card_level_up");
  Go("LevelUpModal/Confirm");
  driver.WaitUntilGone("LevelUpModal");
  WaitForNetwork();
  const int price = coinsBefore - ServerCount(devserver::kCoinItemId);
  EXPECT_EQ(server.LastBody<Api::CardUpLv>().lv_count, 2);
  EXPECT_GT(price, 0) << "the levels were paid for";
  const auto raised = OnTheServer(kTreeCard);
  EXPECT_EQ(raised->level, before->level + 2);
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(kTreeCard)->row().level, raised->level);
  WaitForViews();

  const int embersBefore = ServerCount(kEmber);
  Go("Page1/Tree");
  WaitForNetwork();
  WaitForViews();
  Go("Node2/Tap");
  driver.WaitFor("NodeInfoModal/Release");
  driver.Seconds(0.6f);
  Go("NodeInfoModal/Release");
  driver.WaitUntilGone("NodeInfoModal");
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<Api::CardOpenNode>().node_id, kPrideNode);
  EXPECT_EQ(OnTheServer(kTreeCard)->param_pride, raised->param_pride + kPrideBonus);
  EXPECT_EQ(ServerCount(devserver::kCoinItemId), coinsBefore - price - kPridePrice);
  EXPECT_EQ(ServerCount(kEmber), embersBefore - kEmbersPerNode);
  WaitForViews();
  Shot("journey_veteran_card_tree");
  GoHome();
}

TEST_F(VeteranCardsJourneyTest, ThirtyFragmentsRaiseTheirCardsSkillOnce) {
  ComeHome([this] { SetServerCount(kTreeCardFragment, kFragmentsPerSkill); });
  const int skillBefore = OnTheServer(kTreeCard)->skill_level;
  OpenCards();
  Go("CharaFragmentTab");
  driver.Seconds(0.3f);
  const auto fragment = CardDataManager::GetCardFragmentByItemId(kTreeCardFragment);
  ASSERT_TRUE(fragment);
  Go(ByText(fragment->fragment_name().substr(0, 10)), "the fragment");
  driver.WaitFor("CompositeModal/Compose");
  driver.Seconds(0.5f);
  Go("CompositeModal/Compose");
  driver.WaitFor("SkillLevelUpModal/Close");
  WaitForNetwork();
  driver.Seconds(0.5f);
  Shot("journey_veteran_card_compose");
  EXPECT_EQ(server.Count("card/composeFragment"), 1);
  EXPECT_EQ(OnTheServer(kTreeCard)->skill_level, skillBefore + 1);
  EXPECT_EQ(ServerCount(kTreeCardFragment), 0) << "the thirty spent";
  Go("SkillLevelUpModal/Close");
  driver.WaitUntilGone("SkillLevelUpModal");
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(kTreeCard)->row().skill_level, skillBefore + 1)
      << "the card app shows the new skill";
  GoHome();
}

}  // namespace
}  // namespace VeteranJourney

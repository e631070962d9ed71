// The evening in the card app under faults: a card raised two levels, a node of its tree
// released, and a card's fragments composed into a skill level.
#include <gmock/gmock.h>

#include "data/cards/card_data_manager.h"
#include "devserver/player/cards.h"
#include "devserver/player/wallet.h"
#include "tests/journeys/fault_evening.h"

namespace FaultEvening {
namespace {

using TAVRO::Data::CardDataManager;

// A card of the sample veteran whose tree has every kind of node; its first node costs embers.
constexpr int kCardWithATree = 1017, kTreeEmbers = 41;
// That card's fragments: thirty raise its skill one level.
constexpr int kItsFragment = 11017, kFragmentsForASkill = 30;

class CardFaultTest : public FaultEveningTest {
 protected:
  void OpenCards() {
    OpenApp("Icon_Card");
    AwaitApp(SceneId::SceneContacts, "the card app");
    AwaitViews();
  }
  /// Until the app's views have stopped moving and take input again.
  void AwaitViews() {
    Await(
        [] {
          const Ref<GameObject> root = GameObject::Find("Contacts");
          const auto canvas = root ? root->GetComponent<engine::Canvas>() : nullptr;
          return canvas && canvas->raycasterEnabled;
        },
        "the card app's views");
    Pause(0.3f);
  }
  /// The list's cell of the card, by the start of its name as a long one is shortened.
  void OpenCard(int cardId) {
    constexpr size_t kShownAlways = 12;
    const auto card = CardDataManager::GetCharaCardByCardID(cardId);
    ASSERT_TRUE(card);
    Press(ByText(card->master().card_name.substr(0, kShownAlways)), "the card");
    AwaitViews();
  }

  /// The card's level, skill and pride on the server.
  Ledger CardOnTheServer(int cardId) {
    Ledger ledger;
    OnServer([&](devserver::Call& call) {
      const auto& card = *call.Get<devserver::Cards>().Find(cardId);
      ledger = {{"level", card.level}, {"skill", card.skill_level}, {"pride", card.param_pride}};
    });
    return ledger;
  }
  static Ledger CardShown(int cardId) {
    const auto& card = CardDataManager::GetCharaCardByCardID(cardId)->row();
    return {{"level", card.level}, {"skill", card.skill_level}, {"pride", card.param_pride}};
  }
  static Ledger Joined(Ledger card, const Ledger& items) {
    card.insert(items.begin(), items.end());
    return card;
  }
};

class LevelUpFaultTest : public CardFaultTest {
 protected:
  void Play() override {
    OpenCards();
    OpenCard(kCardWithATree);
    Press("Page1/LevelUp");
    AwaitShown("LevelUpModal/Confirm");
    Settle();
    Pause(0.5f);
    Press("LevelUpModal/Plus");
    Press("LevelUpModal/Confirm");
    AwaitGone("LevelUpModal");
    Settle();
    AwaitViews();
  }
  std::vector<std::string> Changes() const override { return {"card/upLv"}; }
  Ledger OnTheServer() override {
    return Joined(CardOnTheServer(kCardWithATree), ItemsOnTheServer({devserver::kCoinItemId}));
  }
  Ledger Shown() override {
    return Joined(CardShown(kCardWithATree), ItemsShown({devserver::kCoinItemId}));
  }
};

TEST_P(LevelUpFaultTest, PaysOnceForTwoLevels) { Run(); }
INSTANTIATE_TEST_SUITE_P(, LevelUpFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class TreeNodeFaultTest : public CardFaultTest {
 protected:
  void Play() override {
    OpenCards();
    OpenCard(kCardWithATree);
    Press("Page1/Tree");
    Settle();
    AwaitViews();
    Press("Node2/Tap");
    AwaitShown("NodeInfoModal/Release");
    Pause(0.6f);
    Press("NodeInfoModal/Release");
    AwaitGone("NodeInfoModal");
    Settle();
    AwaitViews();
  }
  std::vector<std::string> Changes() const override { return {"card/openNode"}; }
  Ledger OnTheServer() override {
    return Joined(CardOnTheServer(kCardWithATree),
                  ItemsOnTheServer({devserver::kCoinItemId, kTreeEmbers}));
  }
  Ledger Shown() override {
    return Joined(CardShown(kCardWithATree), ItemsShown({devserver::kCoinItemId, kTreeEmbers}));
  }
};

TEST_P(TreeNodeFaultTest, PaysOnceForANode) { Run(); }
INSTANTIATE_TEST_SUITE_P(, TreeNodeFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

class FragmentFaultTest : public CardFaultTest {
 protected:
  void AtTheTitle() override { SetServerCount(kItsFragment, kFragmentsForASkill); }
  void Play() override {
    OpenCards();
    Press("CharaFragmentTab");
    Pause(0.3f);
    const auto fragment = CardDataManager::GetCardFragmentByItemId(kItsFragment);
    ASSERT_TRUE(fragment);
    Press(ByText(fragment->fragment_name().substr(0, 10)), "the fragment");
    AwaitShown("CompositeModal/Compose");
    Pause(0.5f);
    Press("CompositeModal/Compose");
    AwaitShown("SkillLevelUpModal/Close");
    Settle();
    Pause(0.5f);
    Press("SkillLevelUpModal/Close");
    AwaitGone("SkillLevelUpModal");
  }
  std::vector<std::string> Changes() const override { return {"card/composeFragment"}; }
  Ledger OnTheServer() override {
    return Joined(CardOnTheServer(kCardWithATree), ItemsOnTheServer({kItsFragment}));
  }
  Ledger Shown() override { return Joined(CardShown(kCardWithATree), ItemsShown({kItsFragment})); }
};

TEST_P(FragmentFaultTest, SpendsThirtyFragmentsForOneSkillLevel) { Run(); }
INSTANTIATE_TEST_SUITE_P(, FragmentFaultTest, ::testing::ValuesIn(kFaultKinds), FaultName);

}  // namespace
}  // namespace FaultEvening

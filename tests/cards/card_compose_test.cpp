// Composing a card from its fragments in the card app, against the local server.
#include <gmock/gmock.h>

#include "cards/modal/composite_fragment_modal.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "net/api/card.h"
#include "tests/cards/cards_test.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::CardDataManager;
using TAVRO::SceneContacts::CompositeFragmentModal;

constexpr int kSkillCard = 1017;     // Owned, its skill at 3.
constexpr int kTopSkillCard = 1018;  // Owned, its skill at the top.
constexpr int kUnownedMemoryCard = 2009;
constexpr int kFragmentsNeeded = 30;
constexpr int kConversionItem = 601;

class CardComposeTest : public CardsTest {
 protected:
  /// Gives the player the fragments the card needs, then opens the composition from its tab.
  void OpenComposition(int fragmentItemId, int need, const char* tab) {
    SetServerCount(fragmentItemId, need);
    Send(MakePage());
    OpenCards();
    driver.Tap(tab);
    driver.Frames(3);
    const auto fragment = CardDataManager::GetCardFragmentByItemId(fragmentItemId);
    ASSERT_TRUE(fragment);
    driver.Tap(ByText(fragment->fragment_name().substr(0, 10)));
    driver.WaitFor("CompositeModal/Compose");
  }
  static Ref<Api::CardGet> MakePage() {
    auto request = New<Api::CardGet>();
    request->post_data.page_no = 1;
    return request;
  }
  static Ref<CompositeFragmentModal> Dialog() {
    return GameObject::Find("CompositeModal")->GetComponent<CompositeFragmentModal>();
  }
};

TEST_F(CardComposeTest, ACardHeldAlreadyRaisesItsSkillAndSaysSo) {
  OpenComposition(11017, kFragmentsNeeded, "CharaFragmentTab");
  driver.Seconds(0.5f);
  Shot("cards_compose");
  driver.Tap("CompositeModal/Compose");
  driver.WaitFor("SkillLevelUpModal/Close");
  EXPECT_EQ(server.LastBody<Api::CardComposeFragment>().card_id, kSkillCard);
  EXPECT_EQ(TextOf("skill_before"), "3");
  EXPECT_EQ(TextOf("skill_after"), "4");
  EXPECT_FALSE(GameObject::Find("CompositeModal")) << "it closes before its result shows";
  driver.Tap("SkillLevelUpModal/Close");
  driver.WaitUntil([] { return !GameObject::Find("ModalCanvas"); }, "the dialogs to close");
}

TEST_F(CardComposeTest, ACardAtItsTopSkillTurnsIntoItemsCountedBeforeAndAfter) {
  OpenComposition(11018, kFragmentsNeeded, "CharaFragmentTab");
  driver.Tap("CompositeModal/Compose");
  driver.WaitFor("ItemChangeModal/Close");
  const int held = TAVRO::Data::ItemDataManager::TotalCountByItemId(kConversionItem);
  EXPECT_EQ(TextOf("itemNum_after"), std::to_string(held));
  EXPECT_EQ(TextOf("itemNum_before"), std::to_string(held - 3));
  driver.Seconds(0.5f);
  Shot("cards_item_change");
  driver.Back();
  driver.WaitUntilGone("ItemChangeModal");
}

// Closing the app while a composition is under way holds nothing.
TEST_F(CardComposeTest, LeavingDuringACompositionHoldsNothing) {
  OpenComposition(11017, kFragmentsNeeded, "CharaFragmentTab");
  server.Fail("card/composeFragment", Fault::Stall());
  driver.Tap("CompositeModal/Compose");
  driver.Frames(3);
  LeaveAndExpectNothingHeld();
}

TEST_F(CardComposeTest, ACardNotHeldJoinsItsTab) {
  OpenComposition(12009, 50, "MemoryFragmentTab");
  driver.Tap("CompositeModal/Compose");
  driver.WaitUntilGone("CompositeModal");
  WaitForNetwork();
  EXPECT_TRUE(CardDataManager::GetMemoryCardByCardID(kUnownedMemoryCard));
  EXPECT_FALSE(GameObject::Find("SkillLevelUpModal"));
  EXPECT_FALSE(GameObject::Find("ItemChangeModal"));
  driver.Tap("MemoryTab");
  driver.Frames(3);
  EXPECT_EQ(TextOf("numText"), Format("{0} cards", CardDataManager::memory().size()));
}

// A refusal after an earlier composition replays nothing of it, and the header works again.
TEST_F(CardComposeTest, ARefusedCompositionShowsNoEarlierResultAndFreesTheHeader) {
  OpenComposition(11017, 2 * kFragmentsNeeded, "CharaFragmentTab");
  driver.Tap("CompositeModal/Compose");
  driver.WaitFor("SkillLevelUpModal/Close");
  driver.Tap("SkillLevelUpModal/Close");
  driver.WaitUntil([] { return !GameObject::Find("ModalCanvas"); }, "the dialogs to close");
  driver.Tap(
      ByText(CardDataManager::GetCardFragmentByItemId(11017)->fragment_name().substr(0, 10)));
  driver.WaitFor("CompositeModal/Compose");
  server.Fail("card/composeFragment", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("CompositeModal/Compose");
  WaitForNetwork();
  driver.WaitUntil([] { return !Dialog()->IsProc(); }, "the composition to end");
  TakeErrors();
  if (driver.IsVisible(ByText("OK"))) driver.Tap(ByText("OK"));
  driver.Frames(30);
  EXPECT_FALSE(GameObject::Find("SkillLevelUpModal"));
  EXPECT_TRUE(driver.IsTappable("CompositeModal/Compose"));
  const auto plus = GameObject::Find("ModalHeader")->transform()->Find("Counters/Billing/Plus");
  ASSERT_TRUE(plus);
  EXPECT_TRUE(plus->gameObject()->GetComponent<engine::Button>()->interactable);
}

}  // namespace

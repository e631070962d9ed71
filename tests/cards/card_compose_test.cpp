// Composing a card from its fragments in the card app, against the local server.
#include <gmock/gmock.h>

#include "cards/entry.h"
#include "cards/list/card_list_cells.h"
#include "cards/list/card_list_ui.h"
#include "cards/modal/composite_fragment_modal.h"
#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "devserver/player/cards.h"
#include "engine/scene/scenes.h"
#include "net/api/card.h"
#include "tests/cards/cards_test.h"
#include "ui_common/modal/modal_manager.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::CardDataManager;
using TAVRO::SceneContacts::CompositeFragmentModal;

// The ids pair up throughout: fragment item 11017 makes card 1017, and 11018 makes 1018. The tests
// rely on this when they open a fragment and then check a card.
constexpr int kSkillCard = 1017;     // Owned, its skill at 3.
constexpr int kTopSkillCard = 1018;  // Owned, its skill at the top.
// Holds for items 11017 and 11018, which tests name directly. Fragments with another price, such
// as 50, carry it in their test parameters.
constexpr int kFragmentsNeeded = 30;
// What a card already at its top skill turns into; one composition adds three of it.
constexpr int kConversionItem = 601;

class CardComposeTest : public CardsTest {
 protected:
  /// Gives the player the fragments the card needs, then opens the composition from its tab.
  void OpenComposition(int fragmentItemId, int need, const char* tab) {
    // The order matters: the count changes on the server first, then the card page is requested,
    // and only then does the app open, so that its list is built from the new count.
    SetServerCount(fragmentItemId, need);
    Send(MakePage());
    OpenCards();
    driver.Tap(tab);
    driver.Frames(3);
    const auto fragment = CardDataManager::GetCardFragmentByItemId(fragmentItemId);
    // ASSERT_TRUE returns from the function it stands in, so this helper must stay void.
    ASSERT_TRUE(fragment);
    // The cell is found by the start of its name. A name shorter than ten is used whole, because
    // substr stops at the end of the string.
    driver.Tap(ByText(fragment->fragment_name().substr(0, 10)));
    driver.WaitFor("CompositeModal/Compose");
  }
  static Ref<Api::CardGet> MakePage() {
    auto request = New<Api::CardGet>();
    request->post_data.page_no = 1;
    return request;
  }
  // Call this only while the composition is open, since the result of Find is used without a
  // check.
  static Ref<CompositeFragmentModal> Dialog() {
    return GameObject::Find("CompositeModal")->GetComponent<CompositeFragmentModal>();
  }
};

// One rise: the level to start from and the two texts the result dialog must show. They are
// strings because the upper one can be a word.
struct SkillRise {
  int before;
  const char* shownBefore;
  const char* shownAfter;
};

class CardComposeSkillTest : public CardComposeTest,
                             public testing::WithParamInterface<SkillRise> {};

// A card held already rises one skill level; the rise to the top says so instead of a number.
TEST_P(CardComposeSkillTest, ACardHeldAlreadyRaisesItsSkillAndSaysSo) {
  const int before = GetParam().before;
  OnServer([&](devserver::Call& call) {
    // This changes only the server's row. The client learns of it through the page that
    // OpenComposition requests, so it has to come before that call.
    call.Get<devserver::Cards>().Find(kSkillCard)->skill_level = before;
  });
  OpenComposition(11017, kFragmentsNeeded, "CharaFragmentTab");
  driver.Seconds(0.5f);
  Shot(Format("cards_compose_skill{0}", before));
  driver.Tap("CompositeModal/Compose");
  driver.WaitFor("SkillLevelUpModal/Close");
  // The request names the card, 1017, and not the fragment item that was tapped, 11017.
  EXPECT_EQ(server.LastBody<Api::CardComposeFragment>().card_id, kSkillCard);
  EXPECT_EQ(TextOf("skill_before"), GetParam().shownBefore);
  EXPECT_EQ(TextOf("skill_after"), GetParam().shownAfter);
  // The stored level stays a number even where the dialog shows a word: from 9 the row holds 10
  // while skill_after reads MAX.
  EXPECT_EQ(CardDataManager::GetCharaCardByCardID(kSkillCard)->row().skill_level, before + 1);
  EXPECT_FALSE(GameObject::Find("CompositeModal")) << "it closes before its result shows";
  driver.Seconds(0.5f);
  Shot(Format("cards_skill_up{0}", before));
  driver.Tap("SkillLevelUpModal/Close");
  driver.WaitUntil([] { return !GameObject::Find("ModalCanvas"); }, "the dialogs to close");
}

// From 3 the rise stops short of the top and shows 4; from 9 it reaches the top, so the number
// gives way to MAX.
INSTANTIATE_TEST_SUITE_P(ToTheTopAndShortOfIt, CardComposeSkillTest,
                         testing::Values(SkillRise{3, "3", "4"}, SkillRise{9, "9", "MAX"}));

// The count needed goes with the item, because fragments differ: 30 for one case below and 50 for
// the other.
struct ComposableFragment {
  int itemId;
  int need;
};

class CardComposeBadgeTest : public CardComposeTest,
                             public testing::WithParamInterface<ComposableFragment> {
 protected:
  /// The tab's fragment cells as they are laid out: row by row, each from the left.
  static std::vector<Ref<TAVRO::SceneContacts::FragmentIcon>> CellsInOrder() {
    std::vector<Ref<TAVRO::SceneContacts::FragmentIcon>> cells;
    // Integer division keeps card ids 1000 to 1999: 1019 / 1000 is 1, while 2009 / 1000 is 2 and
    // is dropped. Inactive cells are left out, as they have no place on screen.
    for (const auto& cell : GameObject::Find("Contacts")
                                ->GetComponentsInChildren<TAVRO::SceneContacts::FragmentIcon>())
      if (cell->gameObject()->activeInHierarchy() && cell->CardID() / 1000 == 1)
        cells.push_back(cell);
    // The hierarchy's order need not be the order on screen, so positions decide. Larger y comes
    // first, then smaller x: (10, 300), (110, 300), (10, 200). Heights are compared exactly, so
    // cells of one row must share the same y.
    std::ranges::sort(cells, [](const auto& a, const auto& b) {
      const Vec3 at = a->transform()->position();
      const Vec3 bt = b->transform()->position();
      return at.y != bt.y ? at.y > bt.y : at.x < bt.x;
    });
    return cells;
  }
};

// Whatever its place in the sort, the one fragment that makes a card comes first with its mark,
// and the tab counts it.
TEST_P(CardComposeBadgeTest, TheComposableFragmentLeadsTheTabWithItsMark) {
  // Below both needs used here, 30 and 50, so none of the other listed fragments can make a card
  // and the badge must read exactly 1.
  constexpr int kShort = 5;
  for (const int itemId : {11016, 11017, 11018, 11019, 11020, 11021})
    SetServerCount(itemId, itemId == GetParam().itemId ? GetParam().need : kShort);
  Send(MakePage());
  OpenCards();
  driver.Tap("CharaFragmentTab");
  driver.Frames(3);
  EXPECT_TRUE(driver.IsVisible("CharaFragmentTab/Badge"));
  EXPECT_EQ(TextOf("charaFragmentBadgeText"), "1");
  const auto cells = CellsInOrder();
  // With a single cell, being first would prove nothing, and the loop below would never meet a
  // cell that must lack the mark.
  ASSERT_GE(cells.size(), 2u);
  const int card =
      CardDataManager::GetCardFragmentByItemId(GetParam().itemId)->master_fragment()->card_id;
  EXPECT_EQ(cells.front()->CardID(), card);
  // Checks both directions: the composable card's cell has its mark on, and every other cell has
  // it off.
  for (const auto& cell : cells)
    EXPECT_EQ(cell->transform()->Find("Ready")->gameObject()->activeSelf(), cell->CardID() == card)
        << cell->CardID();
  driver.Seconds(0.5f);
  Shot(Format("cards_fragments_{0}", GetParam().itemId));
}

// Neither item is the first of the six set above, so leading the tab has to come from being
// composable. The two cases also cover both needs.
INSTANTIATE_TEST_SUITE_P(LateInTheSort, CardComposeBadgeTest,
                         testing::Values(ComposableFragment{11019, 30},
                                         ComposableFragment{11021, 50}));

TEST_F(CardComposeTest, ACardAtItsTopSkillTurnsIntoItemsCountedBeforeAndAfter) {
  // This fragment belongs to kTopSkillCard, whose skill cannot rise, so the composition ends in
  // the item dialog and not in the skill one.
  OpenComposition(11018, kFragmentsNeeded, "CharaFragmentTab");
  driver.Tap("CompositeModal/Compose");
  driver.WaitFor("ItemChangeModal/Close");
  // Read after the result dialog is up, so it already includes the items gained. The earlier count
  // is worked back from it: 1,203 held now means 1,200 before.
  const int held = TAVRO::Data::ItemDataManager::TotalCountByItemId(kConversionItem);
  EXPECT_EQ(TextOf("itemNum_after"), Format("{0:#,0}", held));
  EXPECT_EQ(TextOf("itemNum_before"), Format("{0:#,0}", held - 3));
  driver.Seconds(0.5f);
  Shot("cards_item_change");
  driver.Back();
  driver.WaitUntilGone("ItemChangeModal");
}

// The back key hides the composition at once, through its host: no cancel sound, and the dialog
// canvas goes with it.
TEST_F(CardComposeTest, TheBackKeyHidesTheCompositionAtOnce) {
  OpenComposition(11018, kFragmentsNeeded, "CharaFragmentTab");
  driver.Back();
  // These checks follow the key press with no frames or waits between. Adding one would let a
  // dialog that closes slowly pass as well.
  EXPECT_FALSE(TAVRO::Util::Sound::SePlayer::IsPlaying(TAVRO::Util::Sound::SeId::Cancel));
  EXPECT_FALSE(GameObject::Find("CompositeModal"));
  EXPECT_FALSE(GameObject::Find("ModalCanvas"));
}

// Closing the app while a composition is under way holds nothing.
TEST_F(CardComposeTest, LeavingDuringACompositionHoldsNothing) {
  OpenComposition(11017, kFragmentsNeeded, "CharaFragmentTab");
  // Set once the dialog is open and just before the tap, so that the composition is the request
  // that stalls. The frames after the tap let it get under way before the app is left.
  server.Fail("card/composeFragment", Fault::Stall());
  driver.Tap("CompositeModal/Compose");
  driver.Frames(3);
  LeaveAndExpectNothingHeld();
}

// One card to gain: its fragment, the tab to compose it from, the tab it must appear in, and which
// of the two collections to look it up in.
struct NewCard {
  int fragmentItemId;
  int need;
  const char* fragmentTab;
  const char* cardTab;
  bool chara;
};

class CardComposeNewCardTest : public CardComposeTest,
                               public testing::WithParamInterface<NewCard> {};

// A card not held joins its own tab, and nothing follows the composition.
TEST_P(CardComposeNewCardTest, ACardNotHeldJoinsItsTab) {
  const NewCard& made = GetParam();
  const int cardId =
      CardDataManager::masterFragment()
          .list.Find([&](const auto& row) { return row->item_id == made.fragmentItemId; })
          ->card_id;
  // The veteran holds every character card; this one goes back to the gacha.
  OnServer([&](devserver::Call& call) {
    // Both lists are swept, so one step serves a character card and a memory card alike.
    auto& cards = call.Get<devserver::Cards>();
    cards.chara.RemoveAll([&](const auto& card) { return card->card_id == cardId; });
    cards.memory.RemoveAll([&](const auto& card) { return card->card_id == cardId; });
  });
  // The client's own copy goes after the server's. The page requested by OpenComposition then
  // comes back without the card, which the IsHave check confirms before anything is composed.
  CardDataManager::AllReset();
  OpenComposition(made.fragmentItemId, made.need, made.fragmentTab);
  ASSERT_FALSE(CardDataManager::IsHave(cardId));
  driver.Tap("CompositeModal/Compose");
  driver.WaitUntilGone("CompositeModal");
  WaitForNetwork();
  EXPECT_EQ(server.LastBody<Api::CardComposeFragment>().card_id, cardId);
  // The two lookups return different kinds of card, so each is turned into a bool to give the
  // conditional one type.
  EXPECT_TRUE(made.chara ? static_cast<bool>(CardDataManager::GetCharaCardByCardID(cardId))
                         : static_cast<bool>(CardDataManager::GetMemoryCardByCardID(cardId)));
  // Absence can only be checked after a while: these frames give a result dialog the chance to
  // appear, were one to follow.
  driver.Frames(10);
  EXPECT_FALSE(GameObject::Find("SkillLevelUpModal"));
  EXPECT_FALSE(GameObject::Find("ItemChangeModal"));
  driver.Tap(made.cardTab);
  driver.Frames(3);
  // Counted after the composition, so the new card is included, and taken from the collection
  // whose tab was just tapped.
  const size_t held =
      made.chara ? CardDataManager::chara().size() : CardDataManager::memory().size();
  EXPECT_EQ(TextOf("numText"), Format("{0} cards", held));
  const auto cells = GameObject::Find("Contacts")
                         ->GetComponentsInChildren<TAVRO::SceneContacts::CardListCardIcon>();
  EXPECT_TRUE(std::ranges::any_of(cells, [&](const auto& cell) {
    return cell->gameObject()->activeInHierarchy() && cell->CardID() == cardId;
  })) << "the new card's cell";
}

INSTANTIATE_TEST_SUITE_P(CharacterAndMemory, CardComposeNewCardTest,
                         testing::Values(NewCard{11016, 30, "CharaFragmentTab", "CharaTab", true},
                                         NewCard{12009, 50, "MemoryFragmentTab", "MemoryTab",
                                                 false}));

// A fragment named before the app opens turns its own tab on and offers its composition, once.
TEST_F(CardComposeTest, AFragmentNamedOnEntryOpensOnItsTab) {
  constexpr int kMemoryFragment = 12009;
  SetServerCount(kMemoryFragment, 50);
  Send(MakePage());
  // The option is static and outlives the scene, so it must be set before the app opens. The last
  // check sees it back at 0, without which the next entry would offer the same fragment again.
  TAVRO::SceneContacts::SceneContacts::option.SelectCardPartsItemId = kMemoryFragment;
  OpenCards();
  driver.WaitFor("CompositeModal/Compose");
  const auto list = GameObject::Find("CardList")->GetComponent<TAVRO::SceneContacts::CardListUI>();
  EXPECT_EQ(list->viewType(), 3);
  EXPECT_TRUE(GameObject::Find("MemoryFragmentTab")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_TRUE(driver.IsVisible("MemoryFragmentList"));
  EXPECT_EQ(TAVRO::SceneContacts::SceneContacts::option.SelectCardPartsItemId, 0);
}

// The compose button of a fragment's details, over another screen, opens the card app on that
// fragment's composition.
TEST_F(CardComposeTest, TheComposeButtonOfAFragmentsDetailsOpensTheAppOnItsComposition) {
  constexpr int kMemoryFragment = 12009;
  SetServerCount(kMemoryFragment, 50);
  Send(MakePage());
  OpenCards();
  // The app is unloaded before the details open, so the composition found later can only come from
  // the button opening the app anew.
  Scenes::Unload("SceneContacts");
  SettleApps();
  int composed = 0;
  // The callback counts its calls, so the check below catches a second call as well as a missing
  // one.
  TAVRO::Modal::ModalManager::OpenCompositeCardPartsDetail(
      CardDataManager::GetCardFragmentByItemId(kMemoryFragment), nullptr,
      {kNoOwner, [&composed] { ++composed; }});
  driver.WaitFor("Modal_Card_Parts/Composite");
  driver.Seconds(0.5f);
  driver.Tap("Modal_Card_Parts/Composite");
  SettleApps();
  driver.WaitFor("CompositeModal/Compose");
  EXPECT_EQ(composed, 1);
  EXPECT_TRUE(GameObject::Find("MemoryFragmentTab")->GetComponent<engine::Toggle>()->isOn());
}

// A refusal after an earlier composition replays nothing of it, and the header works again.
TEST_F(CardComposeTest, ARefusedCompositionShowsNoEarlierResultAndFreesTheHeader) {
  // Enough for two compositions: 60 fragments less 30 leaves 30, so the same cell can open the
  // dialog again for the refused attempt.
  OpenComposition(11017, 2 * kFragmentsNeeded, "CharaFragmentTab");
  driver.Tap("CompositeModal/Compose");
  driver.WaitFor("SkillLevelUpModal/Close");
  driver.Tap("SkillLevelUpModal/Close");
  driver.WaitUntil([] { return !GameObject::Find("ModalCanvas"); }, "the dialogs to close");
  driver.Tap(
      ByText(CardDataManager::GetCardFragmentByItemId(11017)->fragment_name().substr(0, 10)));
  driver.WaitFor("CompositeModal/Compose");
  // Set only after the first composition has gone through, since that one has to succeed and leave
  // a result that could be replayed.
  server.Fail("card/composeFragment", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  driver.Tap("CompositeModal/Compose");
  WaitForNetwork();
  // Dialog() needs the modal to exist, so this wait also relies on a refusal leaving the
  // composition open.
  driver.WaitUntil([] { return !Dialog()->IsProc(); }, "the composition to end");
  TakeErrors();
  // An error dialog is dismissed if there is one, because it would lie over the Compose button
  // that has to be tappable below.
  if (driver.IsVisible(ByText("OK"))) driver.Tap(ByText("OK"));
  driver.Frames(30);
  EXPECT_FALSE(GameObject::Find("SkillLevelUpModal"));
  EXPECT_TRUE(driver.IsTappable("CompositeModal/Compose"));
  const auto plus =
      GameObject::Find("ModalHeader")->transform()->Find("Counters/Currencies/Billing/Plus");
  ASSERT_TRUE(plus);
  EXPECT_TRUE(plus->gameObject()->GetComponent<engine::Button>()->interactable);
}

}  // namespace

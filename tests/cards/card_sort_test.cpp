/*
 * Drives the sort and filter dialog in two settings: opened from the card list, and as a
 * free-standing copy of its template with callbacks of the test's own. Both tests make the same
 * choice through `PickLevelAscSsrUr`, which takes the dialog's name so that its taps reach the
 * right one. The first then reads the choice back from the list's stored settings, the second from
 * the values handed to the decide callback.
 */
#include <gmock/gmock.h>

#include "cards/list/card_list_ui.h"
#include "data/cards/card_data_manager.h"
#include "tests/cards/cards_test.h"
#include "ui_common/card/contacts_sort_filter_modal.h"

namespace {

using TAVRO::Data::CardDataManager;
using TAVRO::SceneContacts::CardListUI;
using TAVRO::SceneContacts::ContactsSortFilterModal;

class CardSortTest : public CardsTest {
 protected:
  static Ref<CardListUI> List() { return GameObject::Find("CardList")->GetComponent<CardListUI>(); }
  /// Level, ascending, SSR and UR, as a player picks them.
  void PickLevelAscSsrUr(const std::string& dialog) {
    // The rarity buttons are toggles, so the dialog must start with neither of the two ticked; a
    // second call would untick them.
    driver.Tap(dialog + "/Sort1");
    driver.Tap(dialog + "/Asc1");
    driver.Tap(dialog + "/Rare4");
    driver.Tap(dialog + "/Rare5");
  }
};

TEST_F(CardSortTest, LevelAscendingOverSsrAndUrListsThoseFromTheLowestLevelAndResetCancelKeepsAll) {
  OpenCards();
  EXPECT_EQ(TextOf("sortFilterText"), "Rarity");
  driver.Tap("CardList/Sort");
  driver.WaitFor("Modal_SortFilter/Decide");
  PickLevelAscSsrUr("Modal_SortFilter");
  driver.Seconds(0.4f);
  Shot("cards_sort_dialog");
  driver.Tap("Modal_SortFilter/Decide");
  driver.WaitUntil([] { return !GameObject::Find("Modal_SortFilter"); }, "the dialog to close");

  // Index 0 is the character tab. The list is fetched again with the stored choice, and its length
  // must match the count on screen.
  const auto& tab = List()->SortFilter(0);
  EXPECT_EQ(tab.sortId, 1);
  EXPECT_TRUE(tab.isAsc);
  EXPECT_THAT(tab.rare, testing::UnorderedElementsAre(4, 5));
  const auto listed = CardDataManager::GetCharaCardList(CardDataManager::CardSortType::level, true,
                                                        tab.rare, tab.sins, false);
  ASSERT_FALSE(listed.empty());
  // Starts at 1 to compare neighbours; equal levels are allowed, as ties have no fixed order here.
  for (size_t i = 1; i < listed.size(); ++i)
    EXPECT_LE(listed[i - 1]->row().level, listed[i]->row().level);
  for (const auto& card : listed) EXPECT_GE(card->master().rarity, 4);
  EXPECT_EQ(TextOf("numText"), Format("{0} cards", listed.size()));
  EXPECT_EQ(List()->SortFilter(1).sortId, 0) << "the other tabs keep their order";

  driver.Tap("CardList/Sort");
  driver.WaitFor("Modal_SortFilter/Decide");
  // Reset changes the dialog's own ticks, and the stored choice would change on Decide. Cancelling
  // must therefore leave level order and rarities 4 and 5 in place.
  driver.Tap("Modal_SortFilter/Reset");
  driver.Tap("Modal_SortFilter/Cancel");
  driver.WaitUntil([] { return !GameObject::Find("Modal_SortFilter"); }, "the dialog to close");
  EXPECT_EQ(List()->SortFilter(0).sortId, 1);
  EXPECT_THAT(List()->SortFilter(0).rare, testing::UnorderedElementsAre(4, 5));
}

TEST_F(CardSortTest, ACopyOfTheTemplateCollectsTheSameChoiceAndTheAllToggleExcludesTheRest) {
  OpenCards();
  const Ref<GameObject> copy = Show(std::string(ContactsSortFilterModal::kTemplatePath));
  copy->name = "TeamSort";
  copy->SetActive(true);
  const auto dialog = copy->GetComponent<ContactsSortFilterModal>();
  int closed = 0;
  std::vector<int> decided;
  dialog->Init({kNoOwner, [&closed] { ++closed; }});
  // Empty lists mean no restriction, so the dialog starts with its "all" toggle standing for every
  // rarity.
  dialog->Set(0, false, {}, {},
              {kNoOwner, [&decided](int sort, bool asc, std::vector<int> rare, std::vector<int>) {
                 // Flattened into one vector as sort, direction, then rarities, so one comparison
                 // covers them; the sins are left out.
                 decided = {sort, asc ? 1 : 0};
                 decided.insert(decided.end(), rare.begin(), rare.end());
               }});
  driver.WaitFor("TeamSort/Decide");
  PickLevelAscSsrUr("TeamSort");
  EXPECT_FALSE(Find<Toggle>("Rare0")->isOn());
  driver.Tap("TeamSort/Rare0");
  EXPECT_TRUE(dialog->Rare().empty()) << "all unticks every rarity";
  // With "all" on, the first tap narrows the choice to rarity 4 alone and the second empties it,
  // which brings "all" back.
  driver.Tap("TeamSort/Rare4");
  driver.Tap("TeamSort/Rare4");
  EXPECT_TRUE(Find<Toggle>("Rare0")->isOn()) << "unticking the last ticks all again";
  driver.Tap("TeamSort/Rare5");
  driver.Tap("TeamSort/Decide");
  driver.WaitUntil([&] { return closed == 1; }, "the copy to close");
  // Sort 1, ascending, and rarity 5 alone: the earlier 4 and 5 were wiped by the "all" toggle.
  EXPECT_THAT(decided, testing::ElementsAre(1, 1, 5));
}

}  // namespace

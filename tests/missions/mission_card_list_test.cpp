// The reward card list: opened from the panel screen's reward button, and with the event top's two
// tabs of ranking and hunt rewards.
#include <gmock/gmock.h>

#include "data/cards/card_data_manager.h"
#include "missions/reward/mission_card_list_modal.h"
#include "missions/reward/mission_card_list_rows.h"
#include "tests/missions/mission_test.h"
#include "tests/support/text_contrast.h"

namespace {

using TAVRO::SceneMission::MissionCardListModal;
using Row = TAVRO::Mission::MissionCardListModalData;

constexpr int kSoundCheck = 1003;     // The beginner mission's character card.
constexpr int kTicketsPlease = 1002;  // Another character card.
constexpr int kTheStageDoor = 2001;   // A memory card.

class MissionCardListTest : public MissionTest {
 protected:
  // Looks the dialog up afresh on every call, so null means it is not there, and the tests use
  // that to wait for it to close. CardNames and the checks on Items() dereference the result
  // directly, so they may run only while the dialog is up.
  static Ref<MissionCardListModal> Dialog() {
    const Ref<GameObject> dialog = GameObject::Find("MissionCardListModal");
    return dialog ? dialog->GetComponent<MissionCardListModal>() : nullptr;
  }
  // The card type has to agree with the field that is filled: 1 goes with chara here, 2 with
  // memory in MemoryRow. The other card field keeps its default.
  static Row CharaRow(int cardId) {
    return {.chara = TAVRO::Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1),
            .card_type = 1,
            .missionHead = "Event"};
  }
  static Row MemoryRow(int cardId) {
    return {.memory = TAVRO::Data::CardDataManager::GetMemoryCardByCardID_NoUser(cardId, 1),
            .card_type = 2,
            .missionName = std::string()};
  }
  /// The words on show under `root`.
  static std::vector<std::string> ShownTexts(const Ref<Transform>& root) {
    std::vector<std::string> shown;
    // Starting from what is visible and keeping what lies under the root leaves out hidden texts,
    // which a walk through the root's children would include.
    for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
      const Ref<Text> text = seen.graphic.As<Text>();
      // The cast gives null for a graphic that is not a Text, such as a picture, and those are
      // skipped.
      if (text && text->transform()->IsChildOf(root)) shown.push_back(text->PlainText());
    }
    return shown;
  }
  // The names in row order, read whether or not they are scrolled into view. A row without
  // Info/Name is skipped, so the result can be shorter than Items().
  static std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    for (const auto& item : Dialog()->Items()) {
      const auto name = item->transform()->Find("Info/Name");
      if (name) names.push_back(name->GetComponent<Text>()->text);
    }
    return names;
  }
};

TEST_F(MissionCardListTest, ThePanelRewardButtonListsTheTabsCardAndCollection) {
  OpenMissions();
  driver.WaitFor("PanelScreen/PanelArea");
  driver.Tap("PanelScreen/RewardDetails");
  driver.WaitFor("MissionCardListModal/Card/Close");
  driver.Seconds(1);
  Shot("missions_card_list");
  EXPECT_TRUE(driver.IsVisible(ByText("Reward cards")));
  // The first mission gives a card: its art twice, its name, rarity and who gives it.
  EXPECT_TRUE(driver.IsVisible(ByText("Sound Check")));
  EXPECT_TRUE(driver.IsVisible(ByText("Given by")));
  EXPECT_TRUE(driver.IsVisible(ByText("New stage manager")));
  EXPECT_TRUE(driver.IsVisible(ByText("Before awakening")));
  EXPECT_TRUE(driver.IsVisible(ByText("Awakened")));
  // Its active and character skills read clearly on their rows, the latter's level as a level.
  const Ref<Transform> skills = Dialog()->Items().front()->transform()->Find("Info/Skills");
  ASSERT_TRUE(skills);
  EXPECT_THAT(TextsHardToRead(skills), testing::IsEmpty());
  // Other texts and any order are allowed. "Lv." and "1" are expected as two separate texts, not
  // as one "Lv.1".
  EXPECT_THAT(ShownTexts(skills),
              testing::IsSupersetOf({"Active Skill", "Character Skill", "Lv.", "1"}));
  // The second gives a collection instead.
  EXPECT_TRUE(driver.IsVisible(ByText("Everyday Clothes")));
  // One row for the card and one for the collection; a collection left out or a card listed twice
  // would change the count.
  ASSERT_EQ(Dialog()->Items().size(), 2u);

  driver.Back();
  driver.WaitUntil([] { return !Dialog(); }, "the dialog gone");
  EXPECT_TRUE(driver.IsTappable("PanelScreen/RewardDetails")) << "the board takes taps again";
}

TEST_F(MissionCardListTest, TheEventTabsShowOnlyWhatTheyHoldAndSwitchTheRows) {
  OpenMissions();
  // The callback holds a reference to this local, so it has to run before the test returns; the
  // wait after the tap on Close sees to that.
  int closed = 0;
  // The first list fills the ranking tab and the second the hunt tab. Two rows against one, with
  // different names, make it plain which list is on show.
  MissionCardListModal::Open({CharaRow(kSoundCheck), CharaRow(kTicketsPlease)},
                             {MemoryRow(kTheStageDoor)}, {kNoOwner, [&closed] { ++closed; }});
  driver.WaitFor("MissionCardListModal/Card/Tabs/RankingTab");
  driver.Seconds(1);
  Shot("missions_card_list_tabs");
  EXPECT_FALSE(driver.IsVisible("MissionCardListModal/Card/TitleBar"));
  EXPECT_THAT(CardNames(), testing::ElementsAre("Sound Check", "Tickets, Please"));
  // The tab on show and the tappable tab are always opposites: Ranking is locked and Hunt free
  // here, and after the tap on Hunt the two change places.
  EXPECT_FALSE(driver.IsTappable("MissionCardListModal/Card/Tabs/RankingTab"))
      << "the tab shown is not tapped again";

  driver.Tap("MissionCardListModal/Card/Tabs/HuntTab");
  driver.Seconds(0.5f);
  // Items() holds the rows of the current tab only, so the two ranking cards must be gone and not
  // merely hidden.
  EXPECT_THAT(CardNames(), testing::ElementsAre("The Stage Door"));
  EXPECT_TRUE(driver.IsTappable("MissionCardListModal/Card/Tabs/RankingTab"));
  EXPECT_FALSE(driver.IsTappable("MissionCardListModal/Card/Tabs/HuntTab"));
  // A memory card shows one picture and no character.
  const auto row = Dialog()->Items().front()->transform();
  // activeSelf reads the object's own flag, so this proves that the row switched these parts off
  // itself, not that some parent is hidden.
  EXPECT_FALSE(row->Find("Arts/After")->gameObject()->activeSelf());
  EXPECT_FALSE(row->Find("Info/Chara")->gameObject()->activeSelf());

  driver.Tap("MissionCardListModal/Card/Close");
  driver.WaitUntil([&closed] { return closed > 0; }, "the opener told of the close");
  EXPECT_FALSE(Dialog()) << "it runs once the dialog is gone";
  // The wait above ends at the first call. Another half second gives a second, unwanted call time
  // to raise the count to 2 before it is checked.
  driver.Seconds(0.5f);
  EXPECT_EQ(closed, 1);
}

TEST_F(MissionCardListTest, AnEmptyRankingListOpensOnTheHuntTabAlone) {
  OpenMissions();
  // A character card goes in the hunt list here, where the test above had a memory card: the list
  // a row is passed in decides its tab, not its card type. The null callback shows that an opener
  // need not ask to be told of the close.
  MissionCardListModal::Open({}, {CharaRow(kTicketsPlease)}, nullptr);
  driver.WaitFor("MissionCardListModal/Card/Tabs/HuntTab");
  EXPECT_FALSE(driver.IsVisible("MissionCardListModal/Card/Tabs/RankingTab"));
  EXPECT_THAT(CardNames(), testing::ElementsAre("Tickets, Please"));
  driver.Back();
  // With no callback to count, the lookup turning null is the sign that the dialog has closed.
  driver.WaitUntil([] { return !Dialog(); }, "the dialog gone");
}

}  // namespace

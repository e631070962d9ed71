// The team editor opened from the battle preparation: placing cards by its rules, renaming, and
// the teams reaching the server as the editor closes.
#include "battle_prep/team_edit/card_list_ui.h"
#include "battle_prep/team_edit/team_edit_control_ui.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/software_keyboard.h"
#include "data/cards/card_data_manager.h"
#include "devserver/player/teams.h"
#include "net/api/system.h"
#include "tests/battle_prep/battle_prep_test.h"
#include "ui_common/card/card_s_ui.h"

namespace {

namespace Net = TAVRO::Network;
using TAVRO::Common::Card::CardSUI;
using TAVRO::Data::CardDataManager;
using TAVRO::SceneQuest::UI::TeamEdit::CardListUI;
using TAVRO::SceneQuest::UI::TeamEdit::EditCardUI;
using TAVRO::SceneQuest::UI::TeamEdit::TeamEditControlUI;

class TeamEditTest : public BattlePrepTest {
 protected:
  /// The editor on team 1, its first character slot selected.
  void OpenEditor(int partId = kFirstBattle) {
    Open(partId);
    ToPage2();
    driver.Tap("NextTeam");
    driver.Seconds(0.5f);
    driver.Tap("EditTeam");
    driver.WaitFor("TeamEditModal/Header/Back");
    driver.Seconds(0.5f);
  }
  void WaitUntilClosed() {
    driver.WaitUntil([] { return !TeamEditControlUI::Instance()->IsOpen(); },
                     "the editor to close");
    WaitForNetwork();
  }
  /// Opens the name dialog and types `name` in place of the team's.
  void TypeName(const std::string& name) {
    driver.Tap("Team/Rename");
    driver.WaitFor("NameEditModal/Field");
    driver.Tap("NameEditModal/Field");
    for (int i = 0; i < 12; ++i) driver.PressKey(Key::Backspace);
    driver.Type(name);
  }
  static Shared<TAVRO::Data::TeamData> Team() { return TeamEditControlUI::GetNowTeamData(); }
  static int Slot(int index) { return Team()->team->chara_id_list[index]->id; }
  static int CharaOf(int cardId) {
    return CardDataManager::GetCharaCardByCardID(cardId)->master_charaCard()->chara_id;
  }
  /// A card shown in the list that is not in the team but is of the character of `cardId`.
  static int ShownCardOfCharaOf(int cardId) {
    const Ref<CardListUI> list = GameObject::Find("Cards")->GetComponentInChildren<CardListUI>();
    for (const auto& cell : list->ActiveCards()) {
      const int shown = cell->CardID();
      if (shown > 0 && shown != cardId && CharaOf(shown) == CharaOf(cardId)) return shown;
    }
    return 0;
  }
};

TEST_F(TeamEditTest, ASecondCardOfACharacterAsksFirstAndASwapWithAnEmptySlotLeavesItEmpty) {
  OpenEditor();
  Shot("team_edit");
  const int first = Slot(0);
  const int third = Slot(2);
  driver.Tap("Team/Chara_2");
  const int sameChara = ShownCardOfCharaOf(first);
  ASSERT_NE(sameChara, 0) << "no second card of the first slot's character in view";
  driver.Tap(fmt::format("Card{}", sameChara));
  driver.WaitFor("Modal_Common_M/Positive");
  Shot("team_edit_same_character");
  driver.Tap("Modal_Common_M/Positive");
  driver.WaitUntilGone("Modal_Common_M");
  EXPECT_EQ(Slot(0), -1);
  EXPECT_EQ(Slot(1), sameChara);

  // The empty first slot takes the second slot's card, which is left empty, not holding card 0.
  driver.Tap("Team/Chara_1");
  driver.Tap(fmt::format("Card{}", sameChara));
  EXPECT_EQ(Slot(0), sameChara);
  EXPECT_EQ(Slot(1), -1);
  EXPECT_EQ(Slot(2), third);
}

TEST_F(TeamEditTest, TheHeaderShowsBothCurrenciesAndItsHomeButtonTakesThePlayerHome) {
  OpenEditor();
  EXPECT_TRUE(driver.IsVisible("TeamEditModal/Header/Counters/Billing"));
  EXPECT_TRUE(driver.IsVisible("TeamEditModal/Header/Counters/Virtual"));
  EXPECT_FALSE(driver.IsVisible("TeamEditModal/Header/Counters/AP"));
  EXPECT_FALSE(driver.IsVisible("TeamEditModal/Header/Counters/Home")) << "the editor's own stands";
  Shot("team_edit_header");
  ASSERT_TRUE(driver.IsTappable("TeamEditModal/Header/Home"));
  driver.Tap("TeamEditModal/Header/Home");
  EXPECT_TRUE(TAVRO::SceneQuest::Option().isBackHome);
}

TEST_F(TeamEditTest, ARefusedNameSendsNothingAndAGoodOneReachesTheServerWhenTheEditorCloses) {
  OpenEditor();
  server.ForgetReceived();
  TypeName("a<b");
  driver.Tap("NameEditModal/Ok");
  driver.WaitFor("Modal_Common_S");
  EXPECT_EQ(server.Count(Net::Api::SystemNgWordCheck::kPath), 0);
  driver.Tap("Modal_Common_S/Positive");
  driver.WaitUntilGone("NameEditModal");
  EXPECT_NE(Team()->team->name, "a<b");

  TypeName("Stagehands");
  Shot("team_edit_rename");
  driver.Tap("NameEditModal/Ok");
  driver.WaitUntilGone("NameEditModal");
  EXPECT_EQ(server.Count(Net::Api::SystemNgWordCheck::kPath), 1);
  EXPECT_TRUE(driver.IsVisible(ByText("Stagehands")));

  driver.Tap("TeamEditModal/Header/Back");
  WaitUntilClosed();
  ASSERT_EQ(server.Count(Net::Api::QuestSetTeam::kPath), 1);
  std::string stored;
  OnServer([&](devserver::Call& call) { stored = call.Get<devserver::Teams>().list[0]->name; });
  EXPECT_EQ(stored, "Stagehands");
}

// The frame shows the slot that a list card goes into, and the list's cell of the card it holds:
// the first character slot at opening, then whichever slot a tap chose.
TEST_F(TeamEditTest, TheSelectedSlotAndItsCardAreFramed) {
  OpenEditor();
  // The frame is the toggle's picture, which an unselected toggle keeps fully transparent.
  const auto framed = [](const std::string& cell) {
    const Ref<Transform> frame = GameObject::Find(cell)->transform()->Find("Selected");
    return frame->gameObject()->activeInHierarchy() && frame->GetComponent<Graphic>()->tint.a > 0;
  };
  EXPECT_TRUE(framed("Chara_1"));
  driver.Tap("Team/Memory_2");
  driver.Seconds(0.5f);
  EXPECT_TRUE(framed("Memory_2"));
  EXPECT_FALSE(framed("Chara_1"));
  EXPECT_TRUE(framed(fmt::format("Card{}", Team()->team->memory_id_list[1]->id)));
  Shot("team_edit_selected_memory");
}

// A team slot marks a card of the stage's attribute only while the cards show their power: the
// level display shows the level alone. This battle has a battle type, and the first attribute of
// team 1's first card is one of its own.
TEST_F(TeamEditTest, ATeamSlotMarksTheStagesAttributeOnlyWhileShowingPower) {
  OpenEditor(kLaterStoryBattle);
  const Ref<Transform> team = GameObject::Find("TeamEditModal")->transform()->Find("Team");
  const auto marked = [&] {
    return std::ranges::count_if(team->GetComponentsInChildren<CardSUI>(), [](const auto& card) {
      const Ref<Transform> glow = card->transform()->Find("MatchGlow");
      return glow && glow->gameObject()->activeInHierarchy();
    });
  };
  ASSERT_GT(marked(), 0) << "no card of the stage's attribute in the team";
  driver.Tap("Display");
  EXPECT_EQ(marked(), 0);
  const Ref<CardListUI> list = GameObject::Find("Cards")->GetComponentInChildren<CardListUI>();
  EXPECT_EQ(list->NowChangeDisplayType(),
            TAVRO::SceneQuest::UI::TeamEdit::ChangeDisplayType::CARD_LEVEL);
}

// The medium cells that the display switch brings hold their card within their own bounds.
TEST_F(TeamEditTest, AMediumCellsCardFillsTheCell) {
  OpenEditor();
  driver.Tap("Display");
  driver.Tap("Display");
  const Ref<CardListUI> list = GameObject::Find("Cards")->GetComponentInChildren<CardListUI>();
  driver.WaitUntil([&] { return list->ActiveCards().size() > 1; }, "the medium cells");
  driver.Seconds(0.5f);
  const Ref<Transform> cell = list->ActiveCards().back()->transform()->Find("Hit");
  EXPECT_EQ(cell->Find("Card")->rect().size(), cell->rect().size());
  Shot("team_edit_medium_cells");
}

// The list's content is as wide as one row of cells, so it scrolls only up and down.
TEST_F(TeamEditTest, TheCardListIsAsWideAsItsRowOfCells) {
  OpenEditor();
  const Ref<CardListUI> list = GameObject::Find("Cards")->GetComponentInChildren<CardListUI>();
  const auto& cells = list->ActiveCards();
  ASSERT_FALSE(cells.empty());
  const float firstRow = cells.front()->transform()->anchoredPosition.y;
  const auto columns = std::ranges::count_if(cells, [&](const Ref<EditCardUI>& cell) {
    return cell->transform()->anchoredPosition.y == firstRow;
  });
  const float cellWidth = cells.front()->transform()->rect().width;
  const Ref<ScrollRect> scroll = cells.front()->GetComponentInParent<ScrollRect>();
  EXPECT_EQ(scroll->content->rect().width, static_cast<float>(columns) * cellWidth);
}

// The name dialog waits behind the refusal, which its button or a tap beside it closes.
// Over a phone's on-screen keyboard the name dialog rises while the name is typed.
TEST_F(TeamEditTest, TheNameDialogRisesOverTheOnScreenKeyboard) {
  OrbisUtil::SoftwareKeyboard::SetReader(
      [] { return OrbisUtil::SoftwareKeyboard::Keyboard{.height = 900, .visible = true}; });
  OpenEditor();
  driver.Tap("Team/Rename");
  driver.WaitFor("NameEditModal/Field");
  const Ref<Transform> card = GameObject::Find("NameEditModal")->transform()->Find("Card");
  const float restY = card->anchoredPosition.y;
  driver.Tap("NameEditModal/Field");
  driver.Seconds(0.5f);
  EXPECT_GT(card->anchoredPosition.y, restY);
  OrbisUtil::SoftwareKeyboard::SetReader([] { return OrbisUtil::SoftwareKeyboard::Keyboard{}; });
}

TEST_F(TeamEditTest, TheNameDialogClosesOnlyOnceItsRefusalIsClosed) {
  OpenEditor();
  const std::string before = Team()->team->name;
  const Vec2 besideTheRefusal{40, 40};
  for (const auto& [name, byButton] :
       std::vector<std::pair<std::string, bool>>{{"a>b", true}, {"The idiots", false}}) {
    TypeName(name);
    driver.Tap("NameEditModal/Ok");
    driver.WaitFor("Modal_Common_S/Positive");
    driver.Seconds(1);
    EXPECT_TRUE(driver.IsVisible("NameEditModal")) << name;
    if (byButton)
      driver.Tap("Modal_Common_S/Positive");
    else
      driver.TapAt(besideTheRefusal);
    driver.WaitUntilGone("NameEditModal");
    driver.WaitUntilGone("Modal_Common_S");
    EXPECT_EQ(Team()->team->name, before) << name;
    driver.WaitUntil([this] { return driver.IsTappable("Team/Rename"); },
                     "the editor to take taps");
  }
}

// The blur behind the editor lifts as the editor leaves, not once it is gone.
TEST_F(TeamEditTest, TheBlurLiftsWhileTheEditorSlidesAway) {
  OpenEditor();
  using Common::Modal::ModalBlur;
  const int withEditor = ModalBlur::Counter();
  driver.Back();
  driver.WaitUntil([&] { return ModalBlur::Counter() < withEditor; }, "the editor's blur to lift");
  EXPECT_TRUE(TeamEditControlUI::Instance()->IsOpen()) << "the blur stayed until the editor went";
  WaitUntilClosed();
  EXPECT_EQ(ModalBlur::Counter(), withEditor - 1) << "the preparation's own blur stays";
}

TEST_F(TeamEditTest, LeavingWithoutAChangeSendsNoTeams) {
  OpenEditor();
  server.ForgetReceived();
  driver.Back();
  WaitUntilClosed();
  EXPECT_EQ(server.Count(Net::Api::QuestSetTeam::kPath), 0);
}

}  // namespace

namespace {

// OK on an empty name keeps the old one and closes the dialog, as a cancel would.
TEST_F(TeamEditTest, AnEmptyNameClosesTheDialogAndKeepsTheName) {
  OpenEditor();
  const std::string before = Team()->team->name;
  server.ForgetReceived();
  TypeName("");
  driver.Tap("NameEditModal/Ok");
  driver.WaitUntilGone("NameEditModal");
  EXPECT_EQ(Team()->team->name, before);
  EXPECT_EQ(server.Count(Net::Api::SystemNgWordCheck::kPath), 0);
  // Taps come back once the dialog's closing has played.
  driver.WaitUntil([this] { return driver.IsTappable("Team/Rename"); }, "the editor to take taps");
}

}  // namespace

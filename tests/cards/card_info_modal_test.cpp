/*
 * Drives the card details dialog as a player would and checks its texts, its closing and its
 * callbacks. Each test takes a card from CardDataManager, creates the dialog with Open and then
 * hands it the card and any callbacks through Init. The Ref that Open returns turns false once the
 * dialog is destroyed, and the tests use that as the sign that it has gone. Objects are looked up
 * by name, so one dialog has to go before the next is opened. Some tests write to the shared card
 * rows or the tutorial step before opening.
 */
#include "ui_common/card/card_info_modal.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "content/sound/se_player.h"
#include "data/cards/card_data_manager.h"
#include "data/tutorial/tutorial_manager.h"
#include "tests/support/game_test.h"
#include "ui_common/card/card_info_widgets.h"
#include "ui_common/card/card_l_ui.h"
#include "ui_common/card/contacts_big_scale_card_modal.h"

namespace {

using TAVRO::Data::CardDataManager;
using TAVRO::Modal::CardInfoModal;

class CardInfoModalTest : public GameTest {
 protected:
  // Login comes first because the tests read the player's cards from CardDataManager as soon as
  // this returns.
  void SetUp() override {
    LogIn();
    Stage();
    WaitForManifest();
  }
  static std::string TextOf(std::string_view name) { return Find<Text>(name)->text; }
};

TEST_F(CardInfoModalTest, ShowsTheOwnedCardAndItsArtAtFullSizeThenClosesWithIt) {
  const auto card = CardDataManager::chara().front();
  const int cardId = card->row().card_id;
  // Captured by reference, so it must outlive the dialog; the test waits for the dialog to go
  // before it reads the count.
  int closed = 0;
  const Ref<CardInfoModal> dialog = CardInfoModal::Open();
  ASSERT_TRUE(dialog);
  dialog->Init(CardDataManager::GetCharaCardByCardID(cardId), {kNoOwner, [&closed] { ++closed; }},
               nullptr, true, false);
  driver.WaitFor("Modal_CardInfo/Close");
  EXPECT_EQ(TextOf("cardName"), card->master().card_name);
  EXPECT_EQ(TextOf("levelText"), std::to_string(card->row().level));
  EXPECT_THAT(TextOf("expText"), testing::HasSubstr(" / "));
  driver.WaitUntil([] { return !TAVRO::Common::Card::CardLUI::isloading(); }, "the art");
  driver.Seconds(0.6f);
  Shot("card_info_modal");

  driver.Tap("Modal_CardInfo/CardTap");
  driver.WaitFor("Modal_CardBigScale");
  ASSERT_TRUE(dialog->BigScale());
  driver.Seconds(0.6f);
  Shot("card_info_modal_big_scale");
  // Any spot off the buttons would not do for a named tap, so a screen point is used. BigScale()
  // turns false when the full-size art has gone, while the details stay open beneath.
  driver.TapAt({200, 900});
  driver.WaitUntil([&] { return !dialog->BigScale(); }, "the full-size art to go");

  driver.Tap("Modal_CardInfo/Close");
  driver.WaitUntil([&] { return !dialog; }, "the dialog to go");
  // Exactly one call in all: closing the full-size art must not count as closing the dialog.
  EXPECT_EQ(closed, 1);
}

// A character card's skill rows: the active skill first, without a level; then the character
// skill with its label, level and cap.
TEST_F(CardInfoModalTest, OnlyTheCharacterSkillsRowShowsALevel) {
  const auto card = CardDataManager::chara().front();
  // Without an active skill the two rows expected below would not both be there.
  ASSERT_TRUE(card->active());
  const Ref<CardInfoModal> dialog = CardInfoModal::Open();
  dialog->Init(card, {}, nullptr, true, false);
  driver.WaitFor("Modal_CardInfo/Close");
  std::vector<Ref<TAVRO::SceneContacts::CardInfoSkillUI>> rows;
  for (const auto& row :
       dialog->gameObject()->GetComponentsInChildren<TAVRO::SceneContacts::CardInfoSkillUI>())
    if (row->gameObject()->activeInHierarchy()) rows.push_back(row);
  ASSERT_EQ(rows.size(), 2u);
  // Gives the visibility of the level, its label and its cap, in that order, so one comparison
  // covers a whole row.
  const auto levelShown = [](const auto& row) {
    const auto shown = [&](const char* name) {
      return row->transform()->Find(name)->gameObject()->activeInHierarchy();
    };
    return std::array{shown("skillLevelText"), shown("skillLevelHeaderText"),
                      shown("skillLevelMaxText")};
  };
  EXPECT_EQ(levelShown(rows[0]), (std::array{false, false, false})) << "the active skill";
  EXPECT_EQ(levelShown(rows[1]), (std::array{true, true, true})) << "the character skill";
}

// Character cards space the slash of their experience; memory cards do not.
TEST_F(CardInfoModalTest, TheExperienceIsGroupedAndSpacedByTheKindOfCard) {
  const auto chara = CardDataManager::chara().front();
  const auto memory = CardDataManager::memory().front();
  for (const auto& card :
       {Shared<TAVRO::Data::CardData>(chara), Shared<TAVRO::Data::CardData>(memory)}) {
    // next_need_exp is what is still missing, not the total. The dialog shows the sum as its
    // right-hand figure: 1200 + 300 gives 1,500.
    card->row().exp = 1200;
    card->row().next_need_exp = 300;
  }
  const Ref<CardInfoModal> first = CardInfoModal::Open();
  first->Init(chara);
  driver.WaitFor("Modal_CardInfo/Close");
  EXPECT_EQ(TextOf("expText"), "1,200 / 1,500");
  first->Close();
  // Both dialogs have the same object names, so the first must be gone before expText is read for
  // the second.
  driver.WaitUntil([&] { return !first; }, "the first dialog to go");
  const Ref<CardInfoModal> second = CardInfoModal::Open();
  second->Init(memory);
  driver.WaitFor("Modal_CardInfo/Close");
  EXPECT_EQ(TextOf("expText"), "1,200/1,500");
  EXPECT_EQ(TextOf("charaName"), "");
  EXPECT_FALSE(driver.IsVisible("Modal_CardInfo/ImageChangeButton"));
}

TEST_F(CardInfoModalTest, WithoutACardTheDialogDestroysItselfAndSaysItHasClosed) {
  int closed = 0;
  const Ref<CardInfoModal> dialog = CardInfoModal::Open();
  ASSERT_TRUE(dialog);
  // An empty card is passed on purpose. The closed callback still has to run, so that a caller
  // waiting for it is not left hanging.
  dialog->Init(Shared<TAVRO::Data::CharaCardData>(), {kNoOwner, [&closed] { ++closed; }});
  driver.Frames(2);
  EXPECT_FALSE(dialog);
  EXPECT_EQ(closed, 1);
}

// A second Init without callbacks keeps those of the first.
TEST_F(CardInfoModalTest, ALaterInitKeepsTheCallbacksOfTheFirst) {
  const auto card =
      CardDataManager::GetCharaCardByCardID(CardDataManager::chara().front()->row().card_id);
  std::vector<std::string> said;
  const Ref<CardInfoModal> dialog = CardInfoModal::Open();
  // The second argument is called when the dialog has closed and the third when closing begins,
  // hence the order "closing", "closed" in the result.
  dialog->Init(card, {kNoOwner, [&said] { said.push_back("closed"); }},
               {kNoOwner, [&said] { said.push_back("closing"); }});
  dialog->Init(card);
  driver.WaitFor("Modal_CardInfo/Close");
  driver.Tap("Modal_CardInfo/Close");
  driver.WaitUntil([&] { return !dialog; }, "the dialog to go");
  EXPECT_EQ(said, (std::vector<std::string>{"closing", "closed"}));
}

// The closing begins before the Cancel sound plays, so that what the caller does as it begins
// comes first.
TEST_F(CardInfoModalTest, ClosingBeginsBeforeTheCancelSound) {
  using TAVRO::Util::Sound::SeId;
  using TAVRO::Util::Sound::SePlayer;
  const auto card =
      CardDataManager::GetCharaCardByCardID(CardDataManager::chara().front()->row().card_id);
  // Empty until the callback runs, which tells "never called" apart from "called while no sound
  // was playing".
  std::optional<bool> soundedAtBegin;
  const Ref<CardInfoModal> dialog = CardInfoModal::Open();
  dialog->Init(card, nullptr, {kNoOwner, [&soundedAtBegin] {
                                 soundedAtBegin = SePlayer::IsPlaying(SeId::Cancel);
                               }});
  driver.WaitFor("Modal_CardInfo/Close");
  driver.Seconds(0.6f);
  // The sound must be silent before the tap, or finding it playing afterwards would prove nothing.
  ASSERT_FALSE(SePlayer::IsPlaying(SeId::Cancel));
  driver.Tap("Modal_CardInfo/Close");
  ASSERT_TRUE(soundedAtBegin.has_value());
  EXPECT_FALSE(*soundedAtBegin);
  EXPECT_TRUE(SePlayer::IsPlaying(SeId::Cancel));
}

// During the first run's lesson on the team editor, a memory card's details do not close by the
// back key; a character card's do.
TEST_F(CardInfoModalTest, TheBackKeyClosesAMemoryCardOnlyOnceTheTeamLessonIsPast) {
  using TAVRO::Network::TutorialType;
  using TAVRO::Tutorial::TutorialManager;
  using TAVRO::Tutorial::TutorialStep;
  TutorialManager::SetTutorialStep(TutorialType::Quest, TutorialStep::Start, false);
  // Opens a card's details, presses back and returns the Ref, which is false by then if the key
  // closed the dialog. The 30 frames leave time for it to go.
  const auto open = [&](const auto& card) {
    const Ref<CardInfoModal> dialog = CardInfoModal::Open();
    dialog->Init(card);
    driver.WaitFor("Modal_CardInfo/Close");
    driver.Seconds(0.6f);
    driver.Back();
    driver.Frames(30);
    return dialog;
  };
  const Ref<CardInfoModal> memoryDialog = open(
      CardDataManager::GetMemoryCardByCardID(CardDataManager::memory().front()->row().card_id));
  EXPECT_TRUE(memoryDialog);
  // Only the back key is held off; Close still works during the lesson. It also clears the screen
  // for the character card's dialog.
  memoryDialog->Close();
  driver.WaitUntil([&] { return !memoryDialog; }, "the memory card's dialog to go");
  const Ref<CardInfoModal> charaDialog =
      open(CardDataManager::GetCharaCardByCardID(CardDataManager::chara().front()->row().card_id));
  EXPECT_FALSE(charaDialog);
}

}  // namespace
